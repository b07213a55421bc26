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

float HandRowAvailableWidth(float handAreaWidth, float sideMargin);

/// The desired spacing, tightened until the cards fit the row or it reaches `minSpacing`.
float FitHandSpacing(int count, float desiredSpacing, float footprintWidth, float rowWidth, float minSpacing);

/// The row is centred on x = 0.
engine::Vec2 HandSlotAnchoredPosition(int index, int visibleCount, float spacing, float rowY);

}  // namespace battle_screen
