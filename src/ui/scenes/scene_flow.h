#pragma once

#include <string>
#include <string_view>

namespace ui {

/// The game's one way of changing the scene. The change itself happens at the end of the frame.
class SceneFlow {
public:
    static constexpr const char* TitlePageScene = "TitlePage";
    static constexpr const char* FirstFloorScene = "Floor1";

    static bool IsRegistered(std::string_view sceneName);
    /// On false `error` says why, for the caller to log; on true it is empty. Never throws.
    static bool TryLoad(std::string_view sceneName, std::string& error);
    /// Throws when the engine refuses the load.
    static void LoadDirect(std::string_view sceneName);
};

}  // namespace ui
