#pragma once

#include <string>

#include "engine/geometry.h"

namespace encounters {

/// A box of a panel, by its centre in its parent.
struct PanelBox {
    engine::Vec2 position;
    engine::Vec2 size;

    engine::Rect Area() const { return engine::Rect::Around(position, size); }
};

/// For checking that the pieces of a layout keep clear of each other.
struct NamedBox {
    std::string name;
    engine::Rect area;
};

}  // namespace encounters
