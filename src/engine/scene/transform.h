#pragma once

#include "engine/geometry.h"

namespace engine {

/// Named points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace anchor

/// Where a node lies in its parent. A node on the map uses only `position`, `scale` and `rotation`; a widget also has a
/// layout rectangle. Nothing is cached, so whatever follows from these values can be read right after they are set.
struct Transform {
    /// From the anchor point to the pivot; with the default anchors, simply the position in the parent.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Two corners in the parent's rectangle, as fractions of it.
    Vec2 anchorMin = anchor::Centre;
    Vec2 anchorMax = anchor::Centre;
    /// The point of its own rectangle that is the node's origin.
    Vec2 pivot = anchor::Centre;
    /// What the rectangle has beyond the span of the anchors; with both anchors at one point, its size.
    Vec2 size{100, 100};

    /// A box of fixed size at one anchor point.
    void Place(Vec2 anchorPoint, Vec2 pivotPoint, Vec2 anchoredPosition, Vec2 boxSize);
    /// Fills the parent, less a margin all round.
    void Stretch(float margin = 0);
    /// Spans two anchors; the offsets lead from them to the bottom left and top right corners.
    void Stretch(Vec2 fromAnchor, Vec2 toAnchor, Vec2 offsetMin = {}, Vec2 offsetMax = {});

    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
};

/// A transform worked out: the node's rectangle around its own origin, and the way from there into the world. For
/// widgets the world is the logical screen.
struct Placement {
    Rect rect;
    Affine toWorld;

    /// Where a child's origin lies in this node's space.
    Vec2 OriginOf(const Transform& child) const;
    Placement Of(const Transform& child) const;
};

/// Decides a node's placement in place of its transform, as a root canvas does.
class IPlacementDriver {
public:
    virtual ~IPlacementDriver() = default;
    virtual Placement DrivenPlacement() const = 0;
};

}  // namespace engine
