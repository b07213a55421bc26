#pragma once

#include <map>
#include <vector>

#include "engine/input/pointers.h"
#include "engine/widgets/pointer_events.h"

namespace engine {

class EventSystem;

/// Turns what the mouse and the fingers do into the events of pointer_events.h.
class PointerRouter {
public:
    explicit PointerRouter(EventSystem& eventSystem) : _eventSystem(eventSystem) {}

    void Route(const Pointers& pointers);
    /// Ends every press without a click, and leaves every hovered node.
    void CancelAll();

private:
    struct Press {
        Vec2 origin;
        Ref<Node> pressed;
        Ref<Node> clicked;
        Ref<Node> dragged;
        bool dragging = false;
        /// That of its down.
        double madeAfter = 0;
    };

    struct Pointer {
        int id = MousePointerId;
        Vec2 position;
        Vec2 delta;
        /// Of its last action.
        double time = 0;
        double madeAfter = 0;
        /// The hit node, then the nodes above it.
        std::vector<Ref<Node>> hovered;
        std::map<MouseButton, Press> presses;

        Ref<Node> Hit() const { return hovered.empty() ? nullptr : hovered.front(); }
        PointerEvent Describe(MouseButton button = MouseButton::Left) const;
    };

    Pointer& PointerOf(int id);
    void Perform(const PointerAction& action);
    void BeginPress(Pointer& pointer, MouseButton button);
    static void Hover(Pointer& pointer, Ref<Node> hit);
    static void Drag(Pointer& pointer);
    static void EndPress(Pointer& pointer, MouseButton button, bool cancelled);
    static void Cancel(Pointer& pointer);

    EventSystem& _eventSystem;
    /// Entries are never removed, so one can be held while handlers run. A press may end under any handler.
    std::map<int, Pointer> _pointers;
};

}  // namespace engine
