/*
 * Finds the part of a sprite that can be seen: it scans the bitmap for pixels with an alpha of 128
 * or more, then maps the edges found into the renderer's bounds as fractions of width and height.
 */
#include "support/drawn_body.h"

#include <algorithm>

#include "engine/draw/bitmap.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/texture.h"

namespace test {

engine::Rect DrawnBody(const engine::SpriteRenderer& renderer) {
    const engine::Rect box = renderer.Bounds();
    const engine::Sprite* sprite = renderer.sprite;
    // With no picture to scan, the whole bounds stand in for the body.
    if (!sprite || !sprite->Pixels()) return box;
    const std::shared_ptr<const engine::Bitmap> bitmap = sprite->Pixels()->Load(0);
    // The edges start inside out, so the first pixel kept sets all four; right stays at -1 when
    // none is.
    int left = bitmap->width;
    int right = -1;
    int top = bitmap->height;
    int bottom = -1;
    for (int y = 0; y < bitmap->height; ++y) {
        const engine::Pixel* row = bitmap->Row(y);
        for (int x = 0; x < bitmap->width; ++x) {
            if ((row[x] >> 24) < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {box.Centre(), box.Centre()};
    const auto width = static_cast<float>(bitmap->width);
    const auto height = static_cast<float>(bitmap->height);
    // The bitmap's rows run from the top; the world's y runs up.
    engine::Vec2 from{static_cast<float>(left) / width, 1 - static_cast<float>(bottom + 1) / height};
    // The last column is inside the body, so one is added to reach its far edge: columns 2 to 4 of
    // 10 span 0.2 to 0.5.
    engine::Vec2 to{static_cast<float>(right + 1) / width, 1 - static_cast<float>(top) / height};
    // Mirroring also swaps the two edges, so that from stays on the left: 0.2 to 0.5 becomes 0.5
    // to 0.8.
    if (renderer.flipX) std::tie(from.x, to.x) = std::pair(1 - to.x, 1 - from.x);
    return {box.PointAt(from), box.PointAt(to)};
}

}  // namespace test
