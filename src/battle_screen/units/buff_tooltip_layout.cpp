/*
 * Prepares the texts of a buff's description, estimates how high its panel must be, and finds a
 * place for it beside the icon. The height is measured on the same trimmed or substituted texts
 * that TitleTextOf and BodyTextOf return, so a panel has to show those texts for the estimate to
 * hold.
 */
#include "battle_screen/units/buff_tooltip_layout.h"

#include <algorithm>

#include "base/text.h"
#include "battle_screen/units/safe_numbers.h"
#include "ui/text/reward_text.h"

namespace battle_screen::buff_tooltip {
namespace {

int LineCountOf(std::string_view text, int fontSize) {
    // Even an empty text takes up one line, and the padding on both sides is not available to the
    // text.
    return std::max(1, ui::RewardText::EstimateLineCount(text, fontSize, PanelWidth - 2 * Padding));
}

/// Where something of this length starts when it is pushed into 0..limit; at 0 when it is too long.
float KeepInside(float start, float length, float limit) {
    // With a limit of 1000, a start of 900 and a length of 300 give 700. A length of 1200 gives
    // -200, which becomes 0.
    return std::max(std::min(start, limit - length), 0.0f);
}

}  // namespace

std::string TitleTextOf(std::string_view displayName) {
    return base::IsBlank(displayName) ? "（未命名）" : base::Trim(displayName);
}

std::string BodyTextOf(std::string_view description) {
    return base::IsBlank(description) ? PlaceholderNoDescription : base::Trim(description);
}

std::string PlainTextOf(std::string_view displayName, std::string_view description) {
    return TitleTextOf(displayName) + "\n" + BodyTextOf(description);
}

int TitleLineCountOf(std::string_view title) {
    // Trimming a title twice changes nothing, so both the raw name and the finished title may be
    // passed.
    return LineCountOf(TitleTextOf(title), TitleFontSize);
}

float TitleHeightOf(std::string_view title) {
    return TitleLineCountOf(title) * TitleLineHeight;
}

float PanelHeight(std::string_view title, std::string_view description) {
    const float bodyHeight = LineCountOf(BodyTextOf(description), BodyFontSize) * BodyLineHeight;
    return bodyHeight + TitleHeightOf(title) + 2 * Padding + TitleBodyGap;
}

engine::Rect Placement(const engine::Rect& iconRect, float width, float height, float canvasWidth, float canvasHeight) {
    const engine::Vec2 size{SafePositive(width, PanelWidth), SafePositive(height, TitleLineHeight + 2 * Padding)};
    // A canvas size that cannot be used becomes the panel's own, which puts the panel at 0.
    const engine::Vec2 canvas{SafePositive(canvasWidth, size.x), SafePositive(canvasHeight, size.y)};
    const float left = SafeFinite(iconRect.min.x, 0);
    // The right edge is never left of the left one, so a reversed rectangle counts as having no
    // width.
    const float right = std::max(SafeFinite(iconRect.max.x, left + size.x), left);
    const float bottom = SafeFinite(iconRect.min.y, 0);
    const float top = std::max(SafeFinite(iconRect.max.y, bottom + size.y), bottom);

    float x = right + CornerGap;
    const float leftOfIcon = left - CornerGap - size.x;
    // The right side is preferred. On a canvas of 1000, a panel of 300 beside an icon from 800 to
    // 878 would stick out, so it starts at 500 less the gap. If neither side has room, it stays on
    // the right and is pushed inside, where it may cover the icon.
    if (x + size.x > canvas.x && leftOfIcon >= 0) x = leftOfIcon;

    // The panel's top lines up with the icon's: a top of 600 and a height of 200 start it at 400.
    const engine::Vec2 corner{KeepInside(x, size.x, canvas.x), KeepInside(top - size.y, size.y, canvas.y)};
    return {corner, corner + size};
}

}  // namespace battle_screen::buff_tooltip
