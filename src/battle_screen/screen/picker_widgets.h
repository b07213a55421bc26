#pragma once

#include <string>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace battle_screen {

inline constexpr float PickerWidth = 300;
inline constexpr float PickerRowHeight = 56;
inline constexpr engine::Color PickerButtonColor{0.22f, 0.3f, 0.46f, 0.98f};

/// The height of a panel of this many rows, its title and cancel rows included.
float PickerPanelHeight(int rowCount);
/// The centre of a row of such a panel, from the panel's centre. Row 0 is at the top.
float PickerRowY(int row, int rowCount);

/// Makes the rows of the panels that the battle screen builds in code: the pause page and the pickers.
class PickerWidgets {
public:
    /// Null leaves buttons in their plain colour.
    const engine::Sprite* buttonSprite = nullptr;
    /// A nine-sliced edge for the panels; null leaves them bare.
    const engine::Sprite* panelFrameSprite = nullptr;
    /// Lends its font when there is no shared one.
    engine::Ref<engine::Label> fontSource;

    /// White and centred; either stretched over the parent or one row in size.
    engine::Ref<engine::Label> MakePickerLabel(engine::Ref<engine::Node> parent, std::string name, std::string content,
                                               int size, engine::Vec2 position, bool stretch) const;
    /// One row in size, with an empty caption.
    engine::Ref<engine::Button> MakePickerButton(engine::Ref<engine::Node> parent, std::string name, float y) const;
    static void SetPickerButtonLabel(engine::Ref<engine::Button> button, std::string text);
    /// Adds the child "Frame" around a panel. Nothing without `panelFrameSprite`.
    void FramePanel(engine::Ref<engine::Node> panel) const;
    /// Nothing without `buttonSprite`.
    void ApplyButtonSpriteTo(engine::Image& image) const;
};

}  // namespace battle_screen
