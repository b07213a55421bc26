#pragma once

#include "engine/geometry.h"

namespace engine {
class SpriteRenderer;
}

namespace test {

/// The upright box in the world around the pixels of the renderer's sprite that are at least half opaque: what a player
/// takes for the thing drawn, without the clear margins of its picture. The renderer's node is taken to be upright.
engine::Rect DrawnBody(const engine::SpriteRenderer& renderer);

}  // namespace test
