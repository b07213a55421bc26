#pragma once

namespace engine {
class Button;
}

namespace ui {

/// The one look of a button built in code that cannot be pressed just now: it fades, with all that is on it, to a
/// third of its strength, so that it reads as out of use beside one that can be pressed. While it is so it takes no
/// click, and neither the pointer over it nor a press on it tints it.
class UsableLook {
public:
    static constexpr float UnusableAlpha = 0.35f;

    /// Switches the button on or off and shows which. It may be switched either way as often as need be.
    static void Apply(engine::Button& button, bool usable);
};

}  // namespace ui
