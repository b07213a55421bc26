#pragma once

#include <cmath>

// Layout takes its sizes from authored rectangles, which may be collapsed or not yet worked out.
namespace battle_screen {

inline float SafeFinite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

inline float SafePositive(float value, float fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

}  // namespace battle_screen
