#pragma once

#include "engine/geometry.h"
#include "engine/input/key.h"
#include "engine/scene/ref.h"

// A component takes part in pointer input by also deriving from these interfaces. An event goes to the nearest node, at
// or above the front-most hit, that has an enabled handler for it, and there to every such handler.
namespace engine {

class Node;

/// Positions are on the logical screen; `Node::WorldToLocal` brings them into a widget's own space.
struct PointerEvent {
    /// `MousePointerId`, or the number of a finger.
    int pointerId = MousePointerId;
    /// A finger counts as `Left`.
    MouseButton button = MouseButton::Left;
    Vec2 position;
    /// The last movement.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches; y is positive away from the player.
    Vec2 scroll;
    /// The front-most node under the pointer.
    Ref<Node> hit;
    /// The node that takes this press's drag, if there is one.
    Ref<Node> dragged;
    bool dragging = false;
    /// The press ends because the window lost the focus, not because the player let go.
    bool cancelled = false;
    /// When the platform collected what the pointer last did: real seconds on its clock of input events, which keeps
    /// real time through a slow frame as the frame clock does not. Compare it only with other events' times. The
    /// platform collects input once a frame, at its start, so this is when the game learnt of it, not when the player
    /// did it: an event made at any moment of a slow frame is stamped with the start of the frame after.
    double time = 0;
    /// The earliest moment, on the same clock, at which the player can have begun this press: the collection before
    /// the one that delivered its down (or, with no press of its button, the pointer's last action).
    double pressMadeAfter = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the pressed node wherever the pointer is let go, or as soon as another node starts to drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and let go on the same handler, with any button, and not dragged in between. It follows the up.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Enter and exit go to the hit node and to every node above it. A finger exits when it is lifted.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins once a left press has moved `EventSystem::DragThreshold`. Its end follows the up.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
