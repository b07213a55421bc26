#pragma once

#include "base/enum_names.h"
#include "engine/color.h"

namespace engine {

class Font;

BASE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

/// What becomes of text that does not fit its box. `Cut` and `Ellipsis` drop the lines below the box, though never the
/// first; `Ellipsis` also shortens a line that is too wide, and marks each loss with "…".
BASE_ENUM(TextOverflow, Shown, Cut, Ellipsis);

/// All that decides where a text's glyphs go.
struct TextStyle {
    /// A line's height over the font size, the same for every font.
    static constexpr float LineHeight = 1.25f;

    /// Null means the default font.
    const Font* font = nullptr;
    float fontSize = 14;
    bool bold = false;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Shown;
    /// 0 for no limit.
    int maxLines = 0;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// In place of `fontSize`, takes the largest size between the two bounds at which the whole text fits.
    bool bestFit = false;
    float minFontSize = 10;
    float maxFontSize = 40;

    bool operator==(const TextStyle&) const = default;
};

/// How a laid-out text is coloured. Changing it needs no new layout.
struct TextPaint {
    Color color;
    /// Its alpha is multiplied by that of `color`.
    Color outlineColor = Color::Black();
    /// In the text's own units; 0 for no outline.
    float outlineWidth = 0;
};

}  // namespace engine
