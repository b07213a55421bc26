#pragma once

#include <functional>

#include "base/enum_names.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace ui {

/// What lies over the floor: `None`, or the first of the others that does, in this order.
BASE_ENUM(FloorCoverer, None, Panel, NameEntry, Curtain, Picture);

/// Whether something lies over the whole floor, so that the floor's own HUD (its gold, the inbox's icon) gives way to
/// it and the map is not the player's: a full-screen panel, name entry, the black curtain, or a full-screen picture
/// that registered itself. The answer is read afresh on every call.
class FloorCover {
public:
    /// Hook: whether a full-screen panel (a shop, the charging post, a reward or a picker) is open. Empty, none is.
    static inline std::function<bool()> PanelQuery;

    static bool IsCovered() { return WhatCovers() != FloorCoverer::None; }
    /// So that whoever waits for the floor can say what it waits for.
    static FloorCoverer WhatCovers();
    /// The node covers the floor whenever it is active, for as long as it lives.
    static void AddPicture(engine::Ref<engine::Node> picture);
    static void ResetStatics();
};

}  // namespace ui
