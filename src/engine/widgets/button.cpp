/*
 * Raises Clicked for accepted left clicks and for submits, while the button is interactable.
 */
#include "engine/widgets/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !IsInteractable()) return;
    if (const auto accepts = acceptsClick; accepts && !accepts(event)) return;
    Press();
}

void Button::OnSubmit() {
    Press();
}

void Button::Press() {
    // Checked again after a click, since the filter may have disabled the button.
    if (IsInteractable()) Clicked.Raise();
}

}  // namespace engine
