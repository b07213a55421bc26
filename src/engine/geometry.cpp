/*
 * Inverts plane transforms and finds the upright box around a transformed rectangle.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Scale 2 with origin (6, 4) inverts to scale 0.5 with origin (-3, -2), which takes (6, 4)
    // back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // Starts at a real corner, since an empty box at zero would pull the origin in. Under rotation
    // any corner can be the outermost.
    Rect bounds{Apply(rect.min), Apply(rect.min)};
    for (const Vec2 corner : {rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        const Vec2 point = Apply(corner);
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

}  // namespace engine
