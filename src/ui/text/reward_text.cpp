/*
 * Estimates text width from per-character factors, turns widths into line counts, and steps the
 * font size down until the count fits. Lines are assumed to fill up completely, so space lost by
 * breaking at words isn't counted.
 */
#include "ui/text/reward_text.h"

#include "base/numbers.h"
#include "base/text.h"

namespace ui {
namespace {

/// In font sizes. A character beyond the basic plane, which is mostly an emoji, counts double.
float WidthOf(char32_t codePoint) {
    if (codePoint == '\n' || codePoint == '\r') return 0;
    if (codePoint < 128) return RewardText::AsciiWidthFactor;
    return codePoint > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string RewardText::Describe(std::string_view description) {
    return base::IsBlank(description) ? PlaceholderNoEffect : base::Trim(description);
}

float RewardText::EstimateWidth(std::string_view text, float fontSize) {
    if (fontSize <= 0) return 0;
    float width = 0;
    for (size_t offset = 0; offset < text.size();) width += WidthOf(base::NextCodePoint(text, offset)) * fontSize;
    return width;
}

int RewardText::LinesOfSegment(std::string_view segment, float fontSize, float availableWidth) {
    const float width = EstimateWidth(segment, fontSize);
    // Two ASCII letters and one Chinese character at size 20 take (0.55 + 0.55 + 1) × 20 = 42,
    // which makes 2 lines in a width of 40. An empty segment still takes a line. `availableWidth`
    // must be positive; `EstimateLineCount` checks that before calling.
    return width > 0 ? base::CeilToInt(width / availableWidth) : 1;
}

int RewardText::EstimateLineCount(std::string_view text, float fontSize, float availableWidth) {
    if (availableWidth <= 0 || fontSize <= 0) return 1;
    int lines = 0;
    for (const std::string& segment : base::Split(text, "\n")) {
        lines = base::SaturatingAdd(lines, LinesOfSegment(segment, fontSize, availableWidth));
    }
    return std::max(lines, 1);
}

int RewardText::FitFontSize(std::string_view text, float availableWidth, int maxLines, int baseFontSize,
                            int minFontSize) {
    const int smallest = std::max(1, minFontSize);
    const int lines = std::max(1, maxLines);
    // A base below the minimum is returned as it is, since the loop only shrinks: base 10 with
    // minimum 14 gives 10.
    int size = std::max(1, baseFontSize);
    while (size > smallest && EstimateLineCount(text, static_cast<float>(size), availableWidth) > lines) --size;
    return size;
}

}  // namespace ui
