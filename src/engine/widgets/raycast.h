#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Canvas;
class Graphic;
class Node;
class Raycaster;

struct PointerHit {
    Ref<Node> node;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Ref<Raycaster> raycaster;
    /// The order in which the canvas is drawn.
    int sortingOrder = 0;
};

/// Every pointer target at a point of the logical screen, front-most first.
std::vector<PointerHit> RaycastAll(Vec2 point);
/// The node of the front-most hit; empty when there is none.
Ref<Node> FrontHit(Vec2 point);
/// The node whose handlers a click at this point would reach; empty when the click would be lost.
Ref<Node> ClickTaker(Vec2 point);

}  // namespace engine
