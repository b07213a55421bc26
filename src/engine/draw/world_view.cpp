/*
 * Draws the enabled sprites through the main camera, which is the first in the list, and supplies
 * the colour behind them.
 */
#include "engine/draw/world_view.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {

Color WorldView::BackgroundColor() const {
    return MainCamera() ? MainCamera()->backgroundColor.WithAlpha(1) : Color::Black();
}

void WorldView::DrawSprites(DrawList& list) {
    if (!MainCamera()) return;
    // Renderers join the list as they are enabled, so equal orders are settled by instance id.
    std::ranges::sort(sprites, {}, [](const SpriteRenderer* sprite) {
        return std::pair(sprite->sortingOrder, sprite->InstanceId());
    });
    const Affine worldToScreen = MainCamera()->WorldToScreenSpace();
    for (const SpriteRenderer* sprite : sprites) sprite->Draw(list, worldToScreen);
}

}  // namespace engine
