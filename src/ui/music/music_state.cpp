/*
 * Tracks the current request and the scene track that a battle has put on hold. Play sends battle
 * requests to EnterBattle, which may fill `_resume`; other requests clear it, and ResumeSceneMusic
 * uses it up. Changes to the current request go through SwitchTo, which also tells the caller what
 * to do with the audio.
 */
#include "ui/music/music_state.h"

#include <utility>

#include "base/format.h"

namespace ui {
namespace {

/// Empty when every rule holds.
std::string FirstBrokenRule(const MusicRequest& current, const MusicRequest& resume) {
    // The rules are tried in order and the first failure is reported. The main one is that a track
    // can be on hold only while a battle is current.
    const bool inBattle = current.kind == MusicSourceKind::Battle;
    if (!resume.IsNone() && !inBattle) {
        return base::Format("有「待恢复的场景曲」({})，但当前不是战斗曲（{}）", resume.Describe(), current.Describe());
    }
    if (!resume.IsNone() && !resume.IsSceneTrack()) return "「待恢复的场景曲」不是场景曲：" + resume.Describe();
    if (resume.kind == MusicSourceKind::Battle) return "战斗曲被记成了「待恢复」（战斗曲不该被恢复）";
    if (inBattle && current.floor != 0) return base::Format("战斗曲带了楼层号：{}", current.floor);
    if (current.kind != MusicSourceKind::Floor && current.floor != 0)
        return "非楼层来源带了楼层号：" + current.Describe();
    if (current.IsNone() && current.HasClip()) return "「没有来源」却带着曲子";
    if (!resume.IsNone() && current.SameAs(resume)) return "「待恢复项」与当前曲目是同一首（说明打断的是自己）";
    return "";
}

}  // namespace

MusicTransition MusicState::Play(const MusicRequest& request) {
    if (request.kind == MusicSourceKind::Battle) return EnterBattle(request);
    if (!HasResume() && _current.SameAs(request)) return MusicTransition::Unchanged(_current);
    _resume = MusicRequest::None();
    return SwitchTo(request);
}

MusicTransition MusicState::EnterBattle(const MusicRequest& request) {
    // Only the step into battle records a track. Going from floor 3 to one battle track and on to
    // another leaves floor 3 on hold, not the first battle's track.
    if (!IsBattle()) {
        _resume = _current.IsSceneTrack() ? _current : MusicRequest::None();
    } else if (_current.SameAs(request)) {
        return MusicTransition::Unchanged(_current);
    }
    return SwitchTo(request);
}

MusicTransition MusicState::ResumeSceneMusic() {
    if (!HasResume() && !IsBattle()) return MusicTransition::Unchanged(_current);
    // The exchange empties `_resume` as it is read, so a second call changes nothing. A battle
    // with nothing on hold switches to None.
    return SwitchTo(std::exchange(_resume, MusicRequest::None()));
}

MusicTransition MusicState::Stop() {
    return Play(MusicRequest::None());
}

std::string MusicState::Describe() const {
    return "当前=" + _current.Describe() + (HasResume() ? "｜待恢复=" + _resume.Describe() : "");
}

bool MusicState::CheckInvariants(std::string& broken) const {
    broken = FirstBrokenRule(_current, _resume);
    return broken.empty();
}

// The exchange returns the old request, whose audibility decides whether anything must be stopped;
// `next` is a copy and can still be read afterwards.
MusicTransition MusicState::SwitchTo(MusicRequest next) {
    return MusicTransition::Build(std::exchange(_current, next).IsAudible(), next);
}

}  // namespace ui
