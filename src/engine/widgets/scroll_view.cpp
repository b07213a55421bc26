/*
 * Moves a content node vertically in answer to drags, the wheel and the speed left over from a
 * drag. Every move goes through ScrollBy, which measures the nodes afresh with CurrentTravel and
 * clamps the step to the ends. Drag events move the content at once and add up what was moved in
 * _draggedThisFrame. OnLateUpdate turns that sum into a velocity while a pointer holds the
 * content, and lets the velocity carry it on and fade after the release.
 */
#include "engine/widgets/scroll_view.h"

#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// How quickly, per second, the speed of a fling follows that of the drag.
constexpr float VelocityResponse = 20;
constexpr float SlowestVelocity = 1;

float HeightInParentOf(const Node& node, Vec2 screenPoint) {
    return node.Parent()->WorldToLocal(screenPoint).y;
}

}  // namespace

float ScrollView::NormalizedPosition() const {
    const Travel travel = CurrentTravel();
    return travel.range > 0 ? 1 - base::Clamp01(travel.offset / travel.range) : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    const Travel travel = CurrentTravel();
    // ScrollBy takes a step, not a target: with a range of 200 and an offset of 50, position 0.25
    // asks for 150 - 50 = 100.
    ScrollBy((1 - base::Clamp01(position)) * travel.range - travel.offset);
    StopMovement();
}

void ScrollView::VisitFields(FieldVisitor& visit) {
    visit("content", content);
    visit("viewport", viewport);
    visit("inertia", inertia);
    visit("decelerationRate", decelerationRate);
    visit("scrollSensitivity", scrollSensitivity);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first pointer keeps the drag; OnDrag and OnEndDrag ignore others until it lets go.
    if (!_draggingPointer) _draggingPointer = event.pointerId;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || _draggingPointer != event.pointerId) return;
    const float distance =
        HeightInParentOf(*content, event.position) - HeightInParentOf(*content, event.position - event.delta);
    // Counts the distance really moved, so pulling against an end builds up no speed.
    _draggedThisFrame += ScrollBy(distance);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_draggingPointer != event.pointerId) return;
    _draggingPointer.reset();
    if (!inertia || event.cancelled) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    StopMovement();
    ScrollBy(-event.scroll.y * scrollSensitivity);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock::RealDelta();
    // Emptied even when no pointer holds the content, so that a finished drag adds nothing to the
    // speed of the next one.
    const float dragged = std::exchange(_draggedThisFrame, 0.0f);
    if (_draggingPointer) {
        // Blending evens out jerky input: 10 units in 0.02 s is a speed of 500, weighted 0.4, so a
        // velocity of 0 becomes 200. A frame without time would divide by zero.
        if (seconds > 0) _velocity = base::Lerp(_velocity, dragged / seconds, seconds * VelocityResponse);
        return;
    }
    // The power makes the decay independent of the frame rate: two steps of 0.25 s slow it as much
    // as one of 0.5 s.
    _velocity *= std::pow(decelerationRate, seconds);
    // Even at rest, so that content which has shrunk comes back between the ends.
    const float moved = ScrollBy(_velocity * seconds);
    // Also ends a fling that has reached an end, where moved is 0. In a frame of zero seconds the
    // strict comparison fails and the velocity is kept.
    if (std::abs(moved) < SlowestVelocity * seconds) StopMovement();
}

void ScrollView::OnDisable() {
    _draggingPointer.reset();
    StopMovement();
}

ScrollView::Travel ScrollView::CurrentTravel() const {
    if (!content) return {};
    // Both rectangles are brought into the parent's space, because ScrollBy adds the result to the
    // content's position there. With tops at 350 and 300 and heights of 500 and 300, the offset is
    // 50 and the range 200.
    const Affine toParent = content->Parent()->CurrentPlacement().toWorld.Inverse();
    const Rect view = toParent.Bounds((viewport ? *viewport : Owner()).WorldRect());
    const Rect shown = toParent.Bounds(content->WorldRect());
    return {shown.max.y - view.max.y, std::max(0.0f, shown.Height() - view.Height())};
}

float ScrollView::ScrollBy(float distance) {
    constexpr float RoundingNoise = 0.002f;
    const Travel travel = CurrentTravel();
    // At offset 190 of 200, a distance of 30 moves 10. At offset 250 even a distance of 0 moves
    // -50, back to the end.
    const float moved = base::Clamp(travel.offset + distance, 0.0f, travel.range) - travel.offset;
    if (std::abs(moved) < RoundingNoise) return 0;
    content->transform.position.y += moved;
    return moved;
}

}  // namespace engine
