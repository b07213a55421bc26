#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace ui {
enum class UILayer : int;
}

namespace world {

/// Fits every scene that has a player with what they need to use things and to talk, and with the touch buttons.
class MapTouchBootstrap {
public:
    /// Once, after the first scene has loaded; later scenes are then fitted as they load.
    static void Bootstrap();
    /// Fits the current scene. A failure costs a warning, and leaves the keyboard working.
    static void Ensure();
    /// Empty when the scene has no layer roots.
    static engine::Ref<engine::Node> FindLayerRoot(ui::UILayer layer);

    static void ResetStatics();
};

}  // namespace world
