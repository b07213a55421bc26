#pragma once

#include <string>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/geometry.h"

namespace world {

/// A point or a size as the log shows it.
inline std::string PointText(engine::Vec2 point) {
    return base::Format("({}, {})", base::Decimals(point.x, 2), base::Decimals(point.y, 2));
}

/// Keeps something inside a range; where it is too large for that, and the ends have crossed, in the middle.
constexpr float ClampOrCentre(float value, float low, float high) {
    return low > high ? (low + high) / 2 : base::Clamp(value, low, high);
}

}  // namespace world
