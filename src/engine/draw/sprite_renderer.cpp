/*
 * Puts a node's sprite into the draw list. While enabled, a renderer stands in the world view's
 * list, which sorts the renderers and calls on each to draw with the camera's transform.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/assets/field_visitor.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/world_view.h"
#include "engine/scene/node.h"

namespace engine {

Rect SpriteRenderer::Bounds() const {
    return SpriteToWorld().Bounds(sprite ? sprite->LocalBounds() : Rect{});
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
    if (sprite) list.AddSprite(*sprite, sprite->LocalBounds(), worldToScreen * SpriteToWorld(), color);
}

void SpriteRenderer::VisitFields(FieldVisitor& visit) {
    visit("sprite", sprite);
    visit("color", color);
    visit("flipX", flipX);
    visit("sortingOrder", sortingOrder);
}

void SpriteRenderer::OnEnable() {
    WorldView::Current().sprites.push_back(this);
}

void SpriteRenderer::OnDisable() {
    // The list holds a bare pointer, which must be gone before this component is.
    std::erase(WorldView::Current().sprites, this);
}

Affine SpriteRenderer::SpriteToWorld() const {
    // The flip is applied first, in the sprite's own space, so it mirrors about the pivot however
    // the node is turned.
    return Owner().CurrentPlacement().toWorld * Affine{.xAxis = {flipX ? -1.0f : 1.0f, 0}};
}

}  // namespace engine
