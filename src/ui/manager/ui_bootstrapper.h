#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace ui {

class UIBootstrapper {
public:
    static constexpr const char* ManagerObjectName = "UIManager";

    /// The node of the scene's screen manager, made if need be; empty only while the scene is torn down.
    static engine::Ref<engine::Node> CreateManager();
    static void ResetStatics();
};

}  // namespace ui
