/*
 * Loads the table of background tracks and looks tracks up in it. The lookups return plain
 * pointers, null where no track is set, and leave it to the caller to cope with silence.
 */
#include "ui/music/music_library.h"

#include <algorithm>

#include "base/format.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/audio/audio.h"

namespace ui {

void MusicLibrary::FloorMusicEntry::VisitFields(engine::FieldVisitor& visit) {
    visit("floor", floor);
    visit("clip", clip);
}

const MusicLibrary* MusicLibrary::LoadFromResourceFolder() {
    return engine::Assets::Load<MusicLibrary>(ResourcePath);
}

// With the rows (3, null) and (3, some clip), floor 3 gives null: the search stops at the first
// match and does not go on to a row that has a clip.
const engine::AudioClip* MusicLibrary::FindFloorClip(std::span<const FloorMusicEntry> entries, int floor) {
    const auto found = std::ranges::find(entries, floor, &FloorMusicEntry::floor);
    return found != entries.end() ? found->clip : nullptr;
}

std::string MusicLibrary::Describe() const {
    const auto state = [](const engine::AudioClip* clip) { return clip ? "有" : "【没配】"; };
    return base::Format("主界面曲={}　楼层曲={} 行　战斗兜底={}", state(menuMusic), FloorEntryCount(),
                        state(defaultBattleMusic));
}

void MusicLibrary::VisitFields(engine::FieldVisitor& visit) {
    visit("menuMusic", menuMusic);
    visit("floorMusic", floorMusic);
    visit("defaultBattleMusic", defaultBattleMusic);
}

}  // namespace ui
