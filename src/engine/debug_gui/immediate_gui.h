#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/text/text_style.h"

namespace engine {

/// A rectangle of the logical screen, counted from its top left corner with y down.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Something with a text that the immediate GUI showed.
struct GuiItem {
    std::string text;
    /// On the logical screen, y up like everything outside the immediate GUI.
    Rect screenRect;
};

/// Prompts and developer panels that are described anew each frame, from `Component::OnImmediateGui`, and drawn over
/// everything else.
class ImmediateGui {
public:
    using Body = std::function<void()>;

    // Placed anywhere. These take no clicks, and lie under the panels.

    static void Label(const GuiRect& area, std::string_view text, const TextStyle& style = {}, Color color = {});
    /// By default, the backdrop of a panel.
    static void Box(const GuiRect& area, Color color = BackdropColor);

    /// A button placed anywhere; true in the frame it is clicked.
    static bool Button(const GuiRect& area, std::string_view text);

    /// A box that stacks the controls which `body` makes. `id` tells it from other panels, and is not shown.
    static void Panel(std::string_view id, const GuiRect& area, const Body& body);

    // Only inside a panel.

    /// Wrapped at the panel's edge.
    static void Text(std::string_view text);
    /// True in the frame it is clicked. With a width of 0 it fits its text in a row, and fills the line elsewhere.
    static bool Button(std::string_view text, float width = 0);
    /// One line, as wide as there is room. True when it changed the value.
    static bool TextField(std::string_view id, std::string& value);
    /// Sets the controls which `body` makes side by side.
    static void Row(const Body& body);
    static void ScrollArea(std::string_view id, float height, const Body& body);

    /// The pointer as the immediate GUI's own events report it, from the top left corner.
    static Vec2 PointerPosition();
    /// Whether a panel or a button covers this point of the logical screen (y up), so that a press there is not the
    /// game's.
    static bool Covers(Vec2 screenPoint);
    /// Whether a text field has the focus, so that keys are not the game's.
    static bool WantsKeyboard();
    /// What the latest pass showed. A text field is listed under its id.
    static std::vector<GuiItem> Items();

    static constexpr Color BackdropColor{0.05f, 0.06f, 0.09f, 0.88f};
};

}  // namespace engine
