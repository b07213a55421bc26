#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace encounters {

/// The optional pictures of the overlays. Without a sprite, each keeps a plain colour or is left out.
class PanelArt {
public:
    /// The button art of the overlay that opened last; any overlay's closing clears it.
    static inline const engine::Sprite* ButtonSprite = nullptr;

    /// Shows the sprite untinted and stretched. False, with nothing done, when either is missing.
    static bool Apply(engine::Ref<engine::Image> image, const engine::Sprite* sprite);
    static engine::Ref<engine::Image> Background(engine::Ref<engine::Node> parent, const engine::Sprite* sprite,
                                                 engine::Vec2 position, engine::Vec2 size);
    static void Button(engine::Ref<engine::Image> target, engine::Color fallbackColor);
    /// Keeps the sprite's shape inside the box.
    static engine::Ref<engine::Image> Icon(engine::Ref<engine::Node> parent, const engine::Sprite* sprite,
                                           engine::Vec2 position, engine::Vec2 size);
    /// A night-blue backing with a thin edge, which hides what lies behind it.
    static engine::Ref<engine::Image> Plate(engine::Ref<engine::Node> parent, std::string name,
                                            const engine::Transform& place);
    /// The node "边": a line along the inside of a centred box, which leaves the middle open.
    static void Border(engine::Ref<engine::Node> parent, engine::Vec2 size, float thickness, engine::Color color);
};

/// The fallback colours that buttons of several overlays share.
namespace button_color {
inline constexpr engine::Color Neutral{0.3f, 0.3f, 0.34f, 1};
inline constexpr engine::Color Accept{0.18f, 0.42f, 0.24f, 1};
}  // namespace button_color

}  // namespace encounters
