#pragma once

#include <string>

#include "base/enum_names.h"

namespace engine {
class AudioClip;
}

namespace ui {

BASE_ENUM(MusicSourceKind, None, Menu, Floor, Battle, Other);

/// One source of music. Without a clip it stands for silence from that source.
struct MusicRequest {
    MusicSourceKind kind = MusicSourceKind::None;
    /// 0 except for a numbered floor.
    int floor = 0;
    const engine::AudioClip* clip = nullptr;

    static MusicRequest None() { return {}; }
    static MusicRequest ForMenu(const engine::AudioClip* clip) { return {MusicSourceKind::Menu, 0, clip}; }
    static MusicRequest ForFloor(int floor, const engine::AudioClip* clip) {
        return {MusicSourceKind::Floor, floor, clip};
    }
    static MusicRequest ForBattle(const engine::AudioClip* clip) { return {MusicSourceKind::Battle, 0, clip}; }
    static MusicRequest ForOther(const engine::AudioClip* clip) { return {MusicSourceKind::Other, 0, clip}; }

    bool IsNone() const { return kind == MusicSourceKind::None; }
    bool HasClip() const { return clip != nullptr; }
    bool IsAudible() const { return !IsNone() && HasClip(); }
    bool IsSceneTrack() const { return kind == MusicSourceKind::Menu || kind == MusicSourceKind::Floor; }
    /// Two floors that share a clip are not the same.
    bool SameAs(const MusicRequest& other) const;
    std::string Describe() const;
};

/// What the player has to do to get from one request to the next.
struct MusicTransition {
    bool stopPrevious = false;
    bool playNew = false;
    /// Null unless `playNew`.
    const engine::AudioClip* clip = nullptr;
    MusicRequest current;

    static MusicTransition Unchanged(const MusicRequest& current) { return {false, false, nullptr, current}; }
    static MusicTransition Build(bool stopPrevious, const MusicRequest& next);

    bool Changed() const { return stopPrevious || playNew; }
    std::string Describe() const;
};

}  // namespace ui
