#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// Shows a sprite on the map, its pivot at the node's position.
class SpriteRenderer final : public Component {
public:
    SpriteRef sprite;
    Color color;
    /// Mirrors the sprite about its pivot.
    bool flipX = false;
    /// Larger orders are drawn in front; equal ones in the order they were made.
    int sortingOrder = 0;

    /// The upright box around the sprite in the world; with no sprite, the node's position.
    Rect Bounds() const;
    void Draw(DrawList& list, const Affine& worldToScreen) const;

    void VisitFields(FieldVisitor& visit) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Affine SpriteToWorld() const;
};

}  // namespace engine
