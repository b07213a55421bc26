#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "ui/music/music_request.h"

namespace ui {

/// The tracks of the title page, the floors, and the battles that name none. Any of them may be missing.
class MusicLibrary final : public engine::Asset {
public:
    static constexpr const char* ResourcePath = "Music/MusicLibrary";

    struct FloorMusicEntry {
        int floor = 1;
        const engine::AudioClip* clip = nullptr;

        void VisitFields(engine::FieldVisitor& visit);
    };

    const engine::AudioClip* menuMusic = nullptr;
    std::vector<FloorMusicEntry> floorMusic;
    const engine::AudioClip* defaultBattleMusic = nullptr;

    /// Null when it is missing or broken.
    static const MusicLibrary* LoadFromResourceFolder();
    /// The floor's first row counts, even when it has no clip.
    static const engine::AudioClip* FindFloorClip(std::span<const FloorMusicEntry> entries, int floor);

    const engine::AudioClip* MenuMusic() const { return menuMusic; }
    const engine::AudioClip* DefaultBattleMusic() const { return defaultBattleMusic; }
    const engine::AudioClip* FloorClip(int floor) const { return FindFloorClip(floorMusic, floor); }
    int FloorEntryCount() const { return static_cast<int>(floorMusic.size()); }
    std::string Describe() const;

    void VisitFields(engine::FieldVisitor& visit) override;
};

}  // namespace ui
