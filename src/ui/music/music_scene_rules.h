#pragma once

#include <string_view>

#include "ui/music/music_request.h"
#include "ui/scenes/scene_flow.h"

namespace ui {

class MusicLibrary;

/// Which music a scene has, going by its name. The library may be null throughout.
class MusicSceneRules {
public:
    static constexpr std::string_view TitlePageSceneName = SceneFlow::TitlePageScene;
    static constexpr std::string_view FloorScenePrefix = "Floor";
    static constexpr int MinFloor = 1;
    static constexpr int MaxFloor = 9999;

    /// The scene's own track if it has one, else the library's for the title page or a floor, else none.
    static MusicRequest Decide(std::string_view sceneName, const MusicRequest& explicitRequest,
                               const MusicLibrary* library);

    static bool IsTitlePage(std::string_view sceneName) { return sceneName == TitlePageSceneName; }
    /// 3 for "Floor3"; 0 for a name that is no floor's.
    static int ParseFloor(std::string_view sceneName);
    static int ResolveFloor(std::string_view sceneName, int floorOverride);

    static const engine::AudioClip* LibraryMenu(const MusicLibrary* library);
    static const engine::AudioClip* LibraryFloor(const MusicLibrary* library, int floor);
    static const engine::AudioClip* LibraryBattle(const MusicLibrary* library);
};

}  // namespace ui
