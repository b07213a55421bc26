#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"

namespace engine {
struct Bitmap;
class Sprite;
}  // namespace engine

namespace battle_screen {

/// Reads the pictures of the cards in the draw pile ahead, one in each frame, so that the frame which deals a hand need
/// not read five. It holds them while the battle screen is open.
class CardArtReader final : public engine::Component {
private:
    void OnUpdate() override;
    void OnDisable() override { _held.clear(); }

    std::map<const engine::Sprite*, std::shared_ptr<const engine::Bitmap>> _held;
};

}  // namespace battle_screen
