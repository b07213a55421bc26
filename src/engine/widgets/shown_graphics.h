#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

class Canvas;
class Graphic;
class Raycaster;

/// A graphic with all that the nodes above it decide. The pointers last only until game code runs.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    Placement placement;
    Canvas* canvas = nullptr;
    /// Null when the canvas has no enabled one.
    Raycaster* raycaster = nullptr;
    int sortingOrder = 0;
    /// That of the groups.
    float alpha = 1;
    bool blocksPointer = true;
    /// What the masks leave of the screen.
    std::optional<Rect> clip;

    Rect ScreenBounds() const { return placement.toWorld.Bounds(placement.rect); }
};

/// The enabled graphics of all enabled canvases, back to front: the one order of drawing and of hits.
std::vector<ShownGraphic> ShownGraphics();

}  // namespace engine
