/*
 * Pure arithmetic for the hand's row: its usable width, the spacing and each card's position.
 */
#include "battle_screen/hand/hand_layout.h"

#include <algorithm>

namespace battle_screen {

float HandRowAvailableWidth(float handAreaWidth, float sideMargin) {
    return std::max(handAreaWidth - 2 * sideMargin, 0.0f);
}

// With 10 cards, a footprint of 160 and a row of 1060, (1060 - 160) / 9 = 100, so a desired 150
// becomes 100. At the minimum spacing the row may overflow.
float FitHandSpacing(int count, float desiredSpacing, float footprintWidth, float rowWidth, float minSpacing) {
    if (count < 2 || footprintWidth <= 0) return desiredSpacing;
    const float fitted = (rowWidth - footprintWidth) / static_cast<float>(count - 1);
    return std::min(desiredSpacing, std::max(fitted, minSpacing));
}

// Three cards spaced 100 apart lie at -100, 0 and 100.
engine::Vec2 HandSlotAnchoredPosition(int index, int visibleCount, float spacing, float rowY) {
    const float total = static_cast<float>(std::max(visibleCount, 1) - 1) * spacing;
    return {static_cast<float>(index) * spacing - total / 2, rowY};
}

}  // namespace battle_screen
