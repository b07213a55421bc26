#pragma once

#include <string>
#include <string_view>

#include "engine/color.h"

namespace ui {

/// Estimates of the room a text takes, which need no font, and the colours of text on panels.
class RewardText {
public:
    static constexpr const char* PlaceholderNoEffect = "（没有效果，只是占位）";
    /// An ASCII character's width in font sizes; any other counts as 1.
    static constexpr float AsciiWidthFactor = 0.55f;

    struct PanelInk {
        /// Titles and row labels.
        static constexpr engine::Color Ink{0.97f, 0.98f, 1, 1};
        static constexpr engine::Color Description{0.80f, 0.83f, 0.90f, 1};
        static constexpr engine::Color Hint{0.75f, 0.78f, 0.85f, 1};
        static constexpr engine::Color Gold{1, 0.92f, 0.55f, 1};
        static constexpr engine::Color ButtonLabel{1, 1, 1, 1};
        static constexpr engine::Color SoldOut{0.62f, 0.64f, 0.70f, 1};
        /// On light card bodies.
        static constexpr engine::Color CardInk{0, 0, 0, 1};
        static constexpr engine::Color OnLightInk{0.196f, 0.196f, 0.196f, 1};
    };

    /// Trimmed, or the placeholder when it is blank.
    static std::string Describe(std::string_view description);

    static float EstimateWidth(std::string_view text, float fontSize);
    /// For a text without line feeds.
    static int LinesOfSegment(std::string_view segment, float fontSize, float availableWidth);
    /// At least 1.
    static int EstimateLineCount(std::string_view text, float fontSize, float availableWidth);
    /// The largest size up to the base at which the text keeps within the lines; the minimum when there is none.
    static int FitFontSize(std::string_view text, float availableWidth, int maxLines, int baseFontSize,
                           int minFontSize);
};

using PanelInk = RewardText::PanelInk;

}  // namespace ui
