/*
 * Maps a scene name to a music request. Decide tries the scene's own request, then the title page,
 * then a floor number parsed from the name, and the Library functions turn a missing library into
 * a missing clip.
 */
#include "ui/music/music_scene_rules.h"

#include "ui/music/music_library.h"

namespace ui {

MusicRequest MusicSceneRules::Decide(std::string_view sceneName, const MusicRequest& explicitRequest,
                                     const MusicLibrary* library) {
    // A request without a clip does not count as the scene's own, so the name rules still apply.
    if (explicitRequest.IsAudible()) return explicitRequest;
    if (IsTitlePage(sceneName)) return MusicRequest::ForMenu(LibraryMenu(library));
    const int floor = ParseFloor(sceneName);
    return floor < MinFloor ? MusicRequest::None() : MusicRequest::ForFloor(floor, LibraryFloor(library, floor));
}

// "Floor12" gives 1, then 12. "Floor", "Floor0" and "Floor3b" give 0, and so does "Floor10000",
// which passes MaxFloor at its last digit. Checking the limit at each digit also keeps a long
// number from overflowing.
int MusicSceneRules::ParseFloor(std::string_view sceneName) {
    if (!sceneName.starts_with(FloorScenePrefix)) return 0;
    int floor = 0;
    for (const char digit : sceneName.substr(FloorScenePrefix.size())) {
        if (digit < '0' || digit > '9') return 0;
        floor = floor * 10 + (digit - '0');
        if (floor > MaxFloor) return 0;
    }
    return floor;
}

// An override of zero or less counts as unset; a positive one is not held to MaxFloor.
int MusicSceneRules::ResolveFloor(std::string_view sceneName, int floorOverride) {
    return floorOverride > 0 ? floorOverride : ParseFloor(sceneName);
}

const engine::AudioClip* MusicSceneRules::LibraryMenu(const MusicLibrary* library) {
    return library ? library->MenuMusic() : nullptr;
}

const engine::AudioClip* MusicSceneRules::LibraryFloor(const MusicLibrary* library, int floor) {
    return library ? library->FloorClip(floor) : nullptr;
}

const engine::AudioClip* MusicSceneRules::LibraryBattle(const MusicLibrary* library) {
    return library ? library->DefaultBattleMusic() : nullptr;
}

}  // namespace ui
