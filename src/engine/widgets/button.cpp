#include "engine/widgets/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left) Press();
}

void Button::OnSubmit() {
    Press();
}

void Button::Press() {
    if (IsInteractable()) Clicked.Raise();
}

}  // namespace engine
