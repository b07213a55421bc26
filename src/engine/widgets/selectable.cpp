/*
 * Derives one visible state from the control's switches, its pointers and the selection, and fades
 * a graphic's tint towards that state's colour. The event callbacks just record what happened and
 * call RefreshState, which compares State with _shown and calls OnStateTransition when they
 * differ. OnLateUpdate repeats that check, advances the fade and applies the tint. _shown has to
 * be set before a transition, because ApplyTint takes its goal from it.
 */
#include "engine/widgets/selectable.h"

#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/enabled_components.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"

namespace engine {

Color StateColors::Of(SelectionState state) const {
    // Indexed by the enum's value, so the order here must match that of SelectionState.
    const std::array byState{normal, highlighted, pressed, selected, disabled};
    const Color color = byState.at(static_cast<size_t>(state));
    // The multiplier changes the brightness; the alpha is put back as it was set.
    return (color * multiplier).WithAlpha(color.a);
}

void StateColors::VisitFields(FieldVisitor& visit) {
    visit("normal", normal);
    visit("highlighted", highlighted);
    visit("pressed", pressed);
    visit("selected", selected);
    visit("disabled", disabled);
    visit("multiplier", multiplier);
    visit("fadeSeconds", fadeSeconds);
}

bool Selectable::IsInteractable() const {
    for (Ref<Node> node = &Owner(); node; node = node->Parent()) {
        const CanvasGroup* group = EnabledOn<CanvasGroup>(*node);
        if (group && !group->interactable) return false;
        // A group that ignores its parents still has its own say, since its switch is tested
        // first.
        if (group && group->ignoreParentGroups) break;
    }
    return interactable;
}

// The order of the tests is the precedence: a control both hovered and pressed shows Pressed, and
// one that is not interactable shows Disabled whatever else holds.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (!_pressing.empty()) return SelectionState::Pressed;
    if (!_hovering.empty()) return SelectionState::Highlighted;
    return _selected ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::Select() {
    if (const Ref<EventSystem> eventSystem = EventSystem::Current()) eventSystem->SetSelected(&Owner());
}

void Selectable::OnSelect() {
    _selected = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    _selected = false;
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    // Kept by pointer id, so with two pointers down, lifting one leaves the control pressed. The
    // press is recorded even while the control is not interactable, and shows if it becomes so
    // before the release.
    _pressing.insert(event.pointerId);
    if (navigable && IsInteractable()) Select();
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button == MouseButton::Left) _pressing.erase(event.pointerId);
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _hovering.insert(event.pointerId);
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    _hovering.erase(event.pointerId);
    RefreshState();
}

void Selectable::VisitFields(FieldVisitor& visit) {
    visit("interactable", interactable);
    visit("targetGraphic", targetGraphic);
    visit("transition", transition);
    visit("colors", colors);
    visit("navigable", navigable);
}

void Selectable::OnStateTransition(SelectionState, bool instant) {
    // Starts from the tint now on the graphic, so a change in the middle of a fade goes on without
    // a jump.
    _fadeFrom = targetGraphic ? targetGraphic->Tint() : Color::White();
    _fadeProgress = instant ? 1 : 0;
    ApplyTint();
}

void Selectable::OnWake() {
    if (!targetGraphic) targetGraphic = Owner().Get<Graphic>();
}

void Selectable::OnEnable() {
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    // Asked afresh, because OnDisable leaves _selected as it was and the selection may have
    // changed since.
    _selected = eventSystem && eventSystem->Selected() == &Owner();
    _fresh = true;
    _shown = State();
    OnStateTransition(_shown, true);
}

void Selectable::OnLateUpdate() {
    // The interactable switches, here and on the groups above, are plain fields that can change
    // without a callback, so the state is polled.
    RefreshState();
    // Cleared after the refresh, so that changes made before the first late update still show at
    // once.
    _fresh = false;
    // With a fade of 0.1 s, a frame of 0.02 s adds 0.2, so it takes five frames. A fade of zero
    // length is complete at once and avoids the division.
    _fadeProgress = colors.fadeSeconds > 0 ? base::Clamp01(_fadeProgress + Clock::RealDelta() / colors.fadeSeconds) : 1;
    ApplyTint();
}

void Selectable::OnDisable() {
    // Ids left here would bring the control back hovered or pressed when it is enabled again.
    _hovering.clear();
    _pressing.clear();
    if (targetGraphic) targetGraphic->SetTint(Color::White());
}

void Selectable::RefreshState() {
    const SelectionState state = State();
    if (std::exchange(_shown, state) != state) OnStateTransition(state, _fresh);
}

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    const Color goal = transition == Transition::ColorTint ? colors.Of(_shown) : Color::White();
    targetGraphic->SetTint(_fadeProgress < 1 ? base::Lerp(_fadeFrom, goal, _fadeProgress) : goal);
}

}  // namespace engine
