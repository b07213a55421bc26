#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace ui {

/// Whether something lies over the whole floor, so that the floor's own HUD (its gold, the inbox's icon) gives way to
/// it and the map is not the player's: a full-screen panel, name entry, the black curtain, or a full-screen picture
/// that registered itself. The answer is read afresh on every call.
class FloorCover {
public:
    /// Hook: whether a full-screen panel (a shop, the charging post, a reward or a picker) is open. Empty, none is.
    static inline std::function<bool()> PanelQuery;

    static bool IsCovered();
    /// The node covers the floor whenever it is active, for as long as it lives.
    static void AddPicture(engine::Ref<engine::Node> picture);
    static void ResetStatics();
};

}  // namespace ui
