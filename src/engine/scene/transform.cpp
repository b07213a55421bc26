/*
 * Turns anchors, pivot and size into a rectangle around the node's origin and a matrix into the
 * world. The setters only write fields, and Placement::Of works out the result from the parent's
 * placement at each call.
 */
#include "engine/scene/transform.h"

#include <numbers>

namespace engine {

void Transform::Place(Vec2 anchorPoint, Vec2 pivotPoint, Vec2 anchoredPosition, Vec2 boxSize) {
    anchorMin = anchorMax = anchorPoint;
    pivot = pivotPoint;
    position = anchoredPosition;
    size = boxSize;
}

void Transform::Stretch(float margin) {
    Stretch(anchor::BottomLeft, anchor::TopRight, {margin, margin}, {-margin, -margin});
}

void Transform::Stretch(Vec2 fromAnchor, Vec2 toAnchor, Vec2 offsetMin, Vec2 offsetMax) {
    anchorMin = fromAnchor;
    anchorMax = toAnchor;
    SetOffsets(offsetMin, offsetMax);
}

void Transform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    size = offsetMax - offsetMin;
    // The pivot decides how far the origin lies from the lower corner. A margin of 10 gives size
    // -20 and, with pivot 0.5, position 10 - 10 = 0; in a parent 200 wide, Of then yields a width
    // of 180.
    position = offsetMin + size * pivot;
}

Vec2 Placement::OriginOf(const Transform& child) const {
    return rect.PointAt(child.anchorMin + (child.anchorMax - child.anchorMin) * child.pivot) + child.position;
}

Placement Placement::Of(const Transform& child) const {
    const Vec2 size = rect.Size() * (child.anchorMax - child.anchorMin) + child.size;
    const Vec2 corner = -size * child.pivot;
    Vec2 right{1, 0};
    if (child.rotation != 0) {
        const float radians = child.rotation * std::numbers::pi_v<float> / 180;
        right = {std::cos(radians), std::sin(radians)};
    }
    // The second axis is the first turned by 90 degrees, and each is scaled by itself, so scale
    // acts before rotation.
    const Affine toParent{right * child.scale.x, Vec2{-right.y, right.x} * child.scale.y, OriginOf(child)};
    return {{corner, corner + size}, toWorld * toParent};
}

}  // namespace engine
