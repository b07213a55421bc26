/*
 * Answers the game's questions about input from the state that the input devices keep. Nothing is
 * stored here: each call looks up the current engine's devices, so an engine must be running.
 */
#include "engine/input/input.h"

#include "engine/input/input_devices.h"

namespace engine {
namespace {

const Switches<Key>& Keys() {
    return InputDevices::Current().keyboard.Keys();
}

const Pointers& CurrentPointers() {
    return InputDevices::Current().pointers;
}

float EitherHeld(Key letter, Key arrow) {
    // The letter and its arrow count once, even when both are held.
    return Input::IsKeyHeld(letter) || Input::IsKeyHeld(arrow) ? 1.0f : 0.0f;
}

}  // namespace

bool Input::IsKeyHeld(Key key) {
    return Keys().held.contains(key);
}

bool Input::WasKeyPressed(Key key) {
    return Keys().pressed.contains(key);
}

std::optional<float> Input::Axis(std::string_view name) {
    // Opposite keys cancel: D with the left arrow gives 1 - 1 = 0.
    if (name == "Horizontal") return EitherHeld(Key::D, Key::RightArrow) - EitherHeld(Key::A, Key::LeftArrow);
    if (name == "Vertical") return EitherHeld(Key::W, Key::UpArrow) - EitherHeld(Key::S, Key::DownArrow);
    // An unknown name gives no value, which callers can tell from an axis at rest. Names are
    // matched with their exact case.
    return std::nullopt;
}

Vec2 Input::MousePosition() {
    return CurrentPointers().Position();
}

bool Input::IsMouseHeld(MouseButton button) {
    return CurrentPointers().Buttons().held.contains(button);
}

bool Input::WasMousePressed(MouseButton button) {
    return CurrentPointers().Buttons().pressed.contains(button);
}

const std::vector<Touch>& Input::Touches() {
    return CurrentPointers().Touches();
}

bool Input::HasFocus() {
    return InputDevices::Current().HasFocus();
}

}  // namespace engine
