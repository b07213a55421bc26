#pragma once

#include "engine/geometry.h"

// Where the cards of the hand lie, in the hand area's own units.
namespace battle_screen {

inline constexpr float HandRowLift = 50;
inline constexpr float HandRowSideMargin = 8;
/// The tightest spacing, in card widths.
inline constexpr float HandCardMinSpacingRatio = 0.35f;
inline constexpr float HandAreaFallbackWidth = 1300;

constexpr float ResolvedHandRowY(float serializedRowY) {
    return serializedRowY + HandRowLift;
}

/// In the space in which the hand area's centre is given.
constexpr float HandRowCenterY(float handAreaCenterY, float serializedRowY) {
    return ResolvedHandRowY(serializedRowY) + handAreaCenterY;
}

struct RowBounds {
    float bottom = 0;
    float top = 0;
};

/// The edges of a card of the row that is scaled and lifted.
constexpr RowBounds HandRowBounds(float rowCenterY, float height, float scale, float lift) {
    const float half = height * scale / 2;
    return {rowCenterY + lift - half, rowCenterY + lift + half};
}

float HandRowAvailableWidth(float handAreaWidth, float sideMargin);

/// The desired spacing, tightened until the cards fit the row or it reaches `minSpacing`.
float FitHandSpacing(int count, float desiredSpacing, float footprintWidth, float rowWidth, float minSpacing);

/// The row is centred on x = 0.
engine::Vec2 HandSlotAnchoredPosition(int index, int visibleCount, float spacing, float rowY);

}  // namespace battle_screen
