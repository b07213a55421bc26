/*
 * An action updates its pointer, then the chain of nodes under it, then a drag, and after that
 * begins or ends a press, so handlers see where the pointer is now. A press keeps the nodes chosen
 * at its down for the up, the click and the drag, one press to a button. Handlers can reach back
 * in here, for instance by disabling the event system, which cancels all pointers. Therefore state
 * is stored or taken out before the events that depend on it are sent.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/widgets/enabled_components.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/raycast.h"
#include "engine/widgets/selectable.h"

namespace engine {
namespace {

using Kind = PointerAction::Kind;

bool Lists(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

PointerEvent PointerRouter::Pointer::Describe(MouseButton button) const {
    PointerEvent event{.pointerId = id,
                       .button = button,
                       .position = position,
                       .delta = delta,
                       .hit = Hit(),
                       .time = time,
                       .pressMadeAfter = madeAfter};
    // Without a press of this button, the press position and the drag members keep their defaults.
    if (const auto press = presses.find(button); press != presses.end()) {
        event.pressMadeAfter = press->second.madeAfter;
        event.pressPosition = press->second.origin;
        event.dragged = press->second.dragged;
        event.dragging = press->second.dragging;
    }
    return event;
}

void PointerRouter::Route(const Pointers& pointers) {
    for (const PointerAction& action : pointers.Actions()) {
        Perform(action);
        // A handler may have disabled the event system; the remaining actions are then dropped.
        if (!_eventSystem.IsActiveAndEnabled()) return;
    }

    // Widgets come, go and move under pointers that stand still.
    Pointer& mouse = PointerOf(MousePointerId);
    const std::optional<Vec2> hover = pointers.HoverPosition();
    if (hover) mouse.position = *hover;
    Hover(mouse, hover ? FrontHit(*hover) : nullptr);
    for (const Touch& touch : pointers.Touches()) {
        // A finger whose press has ended is passed over, or it would enter again the nodes it has
        // just left.
        if (Pointer& finger = PointerOf(touch.finger); !finger.presses.empty()) Hover(finger, FrontHit(touch.position));
    }
}

void PointerRouter::CancelAll() {
    for (auto& [id, pointer] : _pointers) Cancel(pointer);
}

PointerRouter::Pointer& PointerRouter::PointerOf(int id) {
    return _pointers.try_emplace(id, Pointer{.id = id}).first->second;
}

void PointerRouter::Perform(const PointerAction& action) {
    Pointer& pointer = PointerOf(action.pointerId);
    pointer.time = action.time;
    pointer.madeAfter = action.madeAfter;
    if (action.kind == Kind::Cancel) return Cancel(pointer);

    // A finger can come down far from where it was last lifted, and that jump is no movement.
    pointer.delta = action.kind == Kind::Down ? Vec2{} : action.position - pointer.position;
    pointer.position = action.position;
    // A fast mouse reports many moves a frame; with no button held, only where it ends up matters.
    if (action.kind == Kind::Move && pointer.presses.empty()) return;
    // Comes before the press is begun or ended, since both take their nodes from the hovered
    // chain.
    Hover(pointer, FrontHit(pointer.position));
    if (pointer.delta != Vec2{}) Drag(pointer);

    if (action.kind == Kind::Down) {
        BeginPress(pointer, action.button);
    } else if (action.kind == Kind::Up) {
        EndPress(pointer, action.button, false);
        if (pointer.id != MousePointerId) Hover(pointer, nullptr);
    } else if (action.kind == Kind::Scroll) {
        PointerEvent event = pointer.Describe();
        event.scroll = action.scroll;
        Send(NearestWith<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
    }
}

void PointerRouter::BeginPress(Pointer& pointer, MouseButton button) {
    EndPress(pointer, button, true);  // In case its release never reached the window.
    const Ref<Node> hit = pointer.Hit();
    // Pressing within the selected control keeps the selection; pressing elsewhere clears it.
    if (NearestWith<Selectable>(hit) != _eventSystem.Selected()) _eventSystem.SetSelected(nullptr);

    const Ref<Node> down = NearestWith<IPointerDownHandler>(hit);
    pointer.presses[button] = {.origin = pointer.position,
                               .pressed = down ? down : NearestWith<IPointerUpHandler>(hit),
                               .clicked = NearestWith<IPointerClickHandler>(hit),
                               .dragged = button == MouseButton::Left ? NearestWith<IDragHandler>(hit) : nullptr,
                               .madeAfter = pointer.madeAfter};
    // The press is already stored, so a cancel from within this handler finds it and ends it.
    Send(down, &IPointerDownHandler::OnPointerDown, pointer.Describe(button));
}

void PointerRouter::Hover(Pointer& pointer, Ref<Node> hit) {
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = hit; node; node = node->Parent()) now.push_back(node);
    // Stored before any handler runs, so a nested call compares with the new chain. Exit events
    // therefore carry the new hit, not the node being left.
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
    const PointerEvent event = pointer.Describe();
    for (const Ref<Node>& node : before) {
        // Nodes in both chains hear nothing: moving between two buttons of one panel exits the
        // first and enters the second, but not the panel.
        if (!Lists(now, node)) Send(node, &IPointerExitHandler::OnPointerExit, event);
    }
    for (const Ref<Node>& node : now) {
        if (!Lists(before, node)) Send(node, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Drag(Pointer& pointer) {
    const auto found = pointer.presses.find(MouseButton::Left);
    if (found == pointer.presses.end() || !found->second.dragged) return;
    Press& press = found->second;
    const bool begins = !press.dragging;
    // The distance matters just for the start: 9 units do not begin a drag, 10 do, and after that
    // any movement counts.
    if (begins && Distance(press.origin, pointer.position) < EventSystem::DragThreshold) return;

    press.dragging = true;
    press.clicked = nullptr;
    // Unless the pressed node is also the dragged one, it gets its up now and none at the release.
    // `press` must not be used once events are sent, since a handler may end the press and destroy
    // it; the event holds its own copy of the dragged node.
    const Ref<Node> letGo = press.pressed != press.dragged ? std::exchange(press.pressed, nullptr) : nullptr;
    const PointerEvent event = pointer.Describe();
    Send(letGo, &IPointerUpHandler::OnPointerUp, event);
    if (begins) Send(event.dragged, &IDragHandler::OnBeginDrag, event);
    Send(event.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::EndPress(Pointer& pointer, MouseButton button, bool cancelled) {
    if (!pointer.presses.contains(button)) return;
    PointerEvent event = pointer.Describe(button);
    event.cancelled = cancelled;
    // Taken out of the map before any handler runs, so a cancel from within one cannot end it
    // twice. The event was described earlier because it needs the press in place.
    const Press press = pointer.presses.extract(button).mapped();

    Send(press.pressed, &IPointerUpHandler::OnPointerUp, event);
    // Asked after the up, whose handlers may have changed what handles clicks. Two empty nodes
    // match as well, but `Send` ignores an empty node.
    if (!cancelled && press.clicked == NearestWith<IPointerClickHandler>(event.hit)) {
        Send(press.clicked, &IPointerClickHandler::OnPointerClick, event);
    }
    if (!press.dragging) return;
    Send(press.dragged, &IDragHandler::OnEndDrag, event);
}

// Starts again from the first press each time, since a handler may end other presses and make a
// held iterator invalid. The hovered nodes are left last, so the up events still carry the hit.
void PointerRouter::Cancel(Pointer& pointer) {
    while (!pointer.presses.empty()) EndPress(pointer, pointer.presses.begin()->first, true);
    Hover(pointer, nullptr);
}

}  // namespace engine
