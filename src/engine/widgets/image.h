#pragma once

#include "base/enum_names.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// `Sliced` keeps the sprite's border at its size. `Filled` shows `fillAmount` of the picture, from the left.
BASE_ENUM(ImageType, Simple, Sliced, Filled);

/// A sprite, or without one a box of solid colour.
class Image final : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    /// Fits the sprite into the rectangle unstretched. Not for `Sliced`.
    bool preserveAspect = false;
    float fillAmount = 1;

    void Draw(DrawList& list, const Placement& placement, Color shade) const override;
    void VisitFields(FieldVisitor& visit) override;
};

}  // namespace engine
