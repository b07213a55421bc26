/*
 * Builds the labels, buttons and frame of panels made in code, and works out where their rows go.
 * PickerPanelHeight gives a panel its height and PickerRowY the place of a row in it, so both need
 * the same row count. The sprites and the font source are plain fields read at the moment a widget
 * is made, and have to be set before that.
 */
#include "battle_screen/screen/picker_widgets.h"

#include "engine/widgets/builders.h"
#include "ui/text/battle_hud_font.h"
#include "ui/text/button_caption.h"

namespace battle_screen {

using engine::Node;
using engine::Ref;

namespace {

constexpr engine::Vec2 RowSize{276, 48};
constexpr float PanelPadding = 8;
constexpr int CaptionFontSize = 22;
constexpr float SmallestFontSize = 14;

}  // namespace

float PickerPanelHeight(int rowCount) {
    return rowCount * PickerRowHeight + 2 * PanelPadding;
}

// Shares out the height less one padding, so rows sit slightly further apart than PickerRowHeight.
// With 4 rows the panel is 240 high and usable is 232: row 0 lies at 116 - 29 = 87 and row 3 at
// -87. rowCount is a divisor and must not be 0.
float PickerRowY(int row, int rowCount) {
    const float usable = PickerPanelHeight(rowCount) - PanelPadding;
    return usable / 2 - (row + 0.5f) * usable / rowCount;
}

Ref<engine::Label> PickerWidgets::MakePickerLabel(Ref<Node> parent, std::string name, std::string content, int size,
                                                  engine::Vec2 position, bool stretch) const {
    engine::TextStyle style;
    style.font = ui::BattleHudFont::Resolve();
    if (!style.font && fontSource) style.font = fontSource->font;
    style.alignment = engine::TextAlignment::Centre;
    // The asked size is the upper bound; bestFit may shrink the text from there down to 14.
    style.fontSize = style.maxFontSize = static_cast<float>(size);
    // A title that names a card is longer than a row.
    style.bestFit = true;
    style.minFontSize = SmallestFontSize;
    const engine::Transform place = stretch ? engine::place::Stretched() : engine::place::Centred(position, RowSize);
    return engine::MakeLabel(parent, std::move(name), place, std::move(content), engine::Color::White(), style);
}

Ref<engine::Button> PickerWidgets::MakePickerButton(Ref<Node> parent, std::string name, float y) const {
    const auto face =
        engine::MakeImage(parent, std::move(name), engine::place::Centred({0, y}, RowSize), PickerButtonColor);
    ApplyButtonSpriteTo(*face);
    ui::ButtonCaption::Apply(*MakePickerLabel(&face->Owner(), "Label", "", CaptionFontSize, {}, true), CaptionFontSize);
    return engine::AddButton(face);
}

void PickerWidgets::SetPickerButtonLabel(Ref<engine::Button> button, std::string text) {
    if (!button) return;
    if (const auto label = button->Owner().GetInChildren<engine::Label>(engine::Inactive::Include)) {
        label->text = std::move(text);
    }
}

void PickerWidgets::FramePanel(Ref<Node> panel) const {
    if (!panelFrameSprite) return;
    // The negative inset lets the frame stand 4 units out beyond the panel's edges.
    engine::MakeImage(panel, "Frame", engine::place::Stretched(-PanelPadding / 2), engine::Color::White(),
                      panelFrameSprite);
}

void PickerWidgets::ApplyButtonSpriteTo(engine::Image& image) const {
    if (!buttonSprite) return;
    image.sprite = buttonSprite;
    image.type = engine::ImageType::Sliced;
}

}  // namespace battle_screen
