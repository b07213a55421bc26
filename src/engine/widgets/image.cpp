#include "engine/widgets/image.h"

#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A sprite with this many pixels to a unit of the map has one pixel to a unit of a canvas.
constexpr float ReferencePixelsPerUnit = 100;

float UnitsPerPixel(const Sprite& sprite) {
    return sprite.pixelsPerUnit > 0 ? ReferencePixelsPerUnit / sprite.pixelsPerUnit : 1;
}

/// Shrinks the rectangle towards the pivot until it has the picture's shape.
Rect FitAspect(const Rect& rect, Vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0) return rect;
    const Vec2 size = picture * std::min(rect.Width() / picture.x, rect.Height() / picture.y);
    const Vec2 shrink{size.x / rect.Width(), size.y / rect.Height()};
    return {rect.min * shrink, rect.max * shrink};
}

}  // namespace

void Image::Draw(DrawList& list, const Placement& placement, Color shade) const {
    Rect rect = placement.rect;
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const Color tint = color * shade;
    if (sprite && type == ImageType::Sliced) {
        return list.AddSlicedSprite(*sprite, rect, placement.toWorld, tint, UnitsPerPixel(*sprite));
    }
    if (sprite && preserveAspect) rect = FitAspect(rect, sprite->Size());

    const Rect part{{0, 0}, {type == ImageType::Filled ? base::Clamp01(fillAmount) : 1, 1}};
    if (part.Width() <= 0) return;
    rect.max = rect.PointAt(part.max);
    if (sprite) {
        list.AddSprite(*sprite, rect, placement.toWorld, tint, part);
    } else {
        list.AddRect(rect, placement.toWorld, tint);
    }
}

void Image::VisitFields(FieldVisitor& visit) {
    Graphic::VisitFields(visit);
    visit("sprite", sprite);
    visit("type", type);
    visit("preserveAspect", preserveAspect);
    visit("fillAmount", fillAmount);
}

}  // namespace engine
