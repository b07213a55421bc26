/*
 * Compares and describes music requests, and works out from two of them whether sound has to stop
 * or start. It only computes values and touches no audio.
 */
#include "ui/music/music_request.h"

#include "base/format.h"

namespace ui {
namespace {

std::string DescribeSource(const MusicRequest& request) {
    switch (request.kind) {
        case MusicSourceKind::Menu: return "主界面曲";
        case MusicSourceKind::Floor:
            return request.floor > 0 ? base::Format("第 {} 层场景曲", request.floor) : "未编号楼层场景曲";
        case MusicSourceKind::Battle: return "战斗曲";
        default: return "别的音乐";
    }
}

}  // namespace

// Clips are compared by address. The floor counts only between floor requests, and two None
// requests are equal whatever else they hold.
bool MusicRequest::SameAs(const MusicRequest& other) const {
    if (kind != other.kind) return false;
    if (IsNone()) return true;
    return clip == other.clip && (kind != MusicSourceKind::Floor || floor == other.floor);
}

std::string MusicRequest::Describe() const {
    if (IsNone()) return "无来源";
    return DescribeSource(*this) + (HasClip() ? "（有曲子）" : "（没配曲子）");
}

// Going from silence to a request without a clip sets neither flag, so Changed() is false although
// `current` is new.
MusicTransition MusicTransition::Build(bool stopPrevious, const MusicRequest& next) {
    return {stopPrevious, next.IsAudible(), next.IsAudible() ? next.clip : nullptr, next};
}

std::string MusicTransition::Describe() const {
    if (playNew) return "停旧的 → 播 " + current.Describe();
    return (stopPrevious ? "停旧的 → 静音（" : "无变化（") + current.Describe() + "）";
}

}  // namespace ui
