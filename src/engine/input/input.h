#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/input/key.h"

namespace engine {

/// A finger on the screen.
struct Touch {
    /// Counted from 0; a lifted finger's number is used again.
    int finger = 0;
    Vec2 position;
};

/// Keyboard, mouse and fingers as they stand in this frame. "Pressed" holds for one frame; positions are
/// on the logical screen. Without a window nothing is ever pressed, and losing the focus releases everything.
class Input {
public:
    // While a text field is typed in, only Escape and the function keys show here.
    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    /// -1, 0 or 1 for "Horizontal" (A, D and the arrows) and "Vertical" (S, W and the arrows); none for other names.
    static std::optional<float> Axis(std::string_view name);

    // The first finger on the screen also reads as the mouse and its left button, so that "click anywhere" is one test.
    static Vec2 MousePosition();
    static bool IsMouseHeld(MouseButton button = MouseButton::Left);
    static bool WasMousePressed(MouseButton button = MouseButton::Left);

    static const std::vector<Touch>& Touches();

    /// Whether the window has the keyboard.
    static bool HasFocus();
};

}  // namespace engine
