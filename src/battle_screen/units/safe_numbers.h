#pragma once

#include <cmath>

// Layout takes its sizes from authored rectangles, which may be collapsed or not yet worked out.
namespace battle_screen {

/// What is too large by no more than this still fits.
inline constexpr float FitTolerance = 0.001f;

inline float SafeFinite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

inline float SafePositive(float value, float fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

}  // namespace battle_screen
