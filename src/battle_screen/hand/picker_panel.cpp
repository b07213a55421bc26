#include "battle_screen/hand/picker_panel.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "battle_screen/hand/hand_row.h"
#include "battle_screen/screen/hint_plate.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/picker_widgets.h"
#include "engine/assets/assets.h"
#include "engine/widgets/builders.h"
#include "ui/buttons/usable_look.h"
#include "ui/screens/double_click.h"

namespace battle_screen {

using engine::Button;
using engine::Color;
using engine::Ref;
namespace place = engine::place;

namespace {

constexpr float RestingY = 30;
/// Kept to the hand and to the top of the screen.
constexpr float Clearance = 6;
constexpr engine::Vec2 BlockerSize{6000, 6000};
constexpr int TitleFontSize = 24;
/// A title names a card, so it needs more room than a row has.
constexpr engine::Vec2 TitleSize{560, 52};
/// The title and the cancel button.
constexpr int FixedRows = 2;

constexpr Color PanelColor{0.05f, 0.06f, 0.09f, 0.94f};
constexpr Color TitleColor = Color::FromBytes(0xff, 0xc8, 0x57);
constexpr Color CancelButtonColor{0.42f, 0.2f, 0.27f, 0.98f};

/// A panel that would cover the hand moves up, as far as the screen lets it.
float PanelCentreY(float height, float handTop, float screenTop) {
    const float reach = height / 2 + Clearance;
    return std::min(std::max(RestingY, handTop + reach), screenTop - reach);
}

void FillRow(Button& row, const PickerPanel::Choice& choice) {
    ui::UsableLook::Apply(row, choice.choosable);
    row.Owner().GetInChildren<engine::Label>(engine::Inactive::Include)->text = choice.caption;
}

}  // namespace

PickerPanel::PickerPanel(HudContext& hud, const HandRow& hand, const Design& design) : _hud(hud), _hand(hand) {
    const auto backdrop = MakeImage(&_hud.Root(), design.name, place::Centred({}, {}), PanelColor);
    backdrop->pointerTarget = true;
    _panel = &backdrop->Owner();
    if (design.modal) {
        MakeImage(_panel, "Blocker", place::Centred({}, BlockerSize), Color::Clear())->pointerTarget = true;
    }

    const PickerWidgets& widgets = _hud.Widgets();
    widgets.FramePanel(_panel);
    BuildTitle(design.title);

    for (int row = 0; row < design.maxRows; ++row) {
        _rows.push_back(widgets.MakePickerButton(_panel, design.rowPrefix + std::to_string(row), 0));
        _rows.back()->OnClick(std::bind_front(design.picked, row));
    }
    _cancel = widgets.MakePickerButton(_panel, "Cancel", 0);
    PickerWidgets::SetPickerButtonLabel(_cancel, "取消");
    _cancel->targetGraphic->color = CancelButtonColor;
    _cancel->OnClick(design.cancelled);
    for (const Ref<Button>& button : _rows) AskBeforeClick(*button);
    AskBeforeClick(*_cancel);
    Hide();
}

void PickerPanel::AskBeforeClick(Button& button) {
    // The picker opens under the pointer that clicked its card: the second half of a double click must not pick a row.
    const std::string meaning = _panel->Name() + "/" + button.Owner().Name();
    ui::DoubleClickRule::AskBeforeClick(
        button, [meaning] { return meaning; }, _hud.HeldPresses(base::Format("「{}」点击", meaning)));
}

void PickerPanel::BuildTitle(std::string text) {
    const auto banner = MakeImage(_panel, "Banner", place::Centred({}, TitleSize), Color::White(),
                                  engine::Assets::Load<engine::Sprite>("Art/UI/Battle/HintPlate"));
    _banner = &banner->Owner();
    _title = _hud.Widgets().MakePickerLabel(_banner, "Title", std::move(text), TitleFontSize, {}, false);
    _title->Owner().transform.size = TitleSize;
    _title->color = TitleColor;
    _title->bold = true;

    const auto fit = _banner->Add<HintPlate>();
    fit->text = _title;
    fit->plate = banner;
}

int PickerPanel::CountChoosable(const std::vector<Choice>& choices) {
    return static_cast<int>(std::ranges::count_if(choices, &Choice::choosable));
}

void PickerPanel::Show(std::string title, const std::vector<Choice>& choices) {
    _title->text = std::move(title);
    for (size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->Owner().SetActive(i < choices.size());
        if (i < choices.size()) FillRow(*_rows[i], choices[i]);
    }
    LayoutRows(std::min(base::Count(choices), base::Count(_rows)));
    _panel->SetAsLastSibling();
    _panel->SetActive(true);
}

void PickerPanel::Hide() {
    if (_panel) _panel->SetActive(false);
}

void PickerPanel::LayoutRows(int shownRows) {
    const int rowCount = shownRows + FixedRows;
    const float height = PickerPanelHeight(rowCount);
    const engine::Rect screen = _hud.Root().LocalRect();
    _panel->transform.size = {PickerWidth, height};
    _panel->transform.position.y = PanelCentreY(height, _hand.LiftedCardTop() - screen.Centre().y, screen.Height() / 2);
    int row = 0;
    _banner->transform.position.y = PickerRowY(row++, rowCount);
    for (const Ref<Button>& button : _rows) button->Owner().transform.position.y = PickerRowY(row++, rowCount);
    _cancel->Owner().transform.position.y = PickerRowY(rowCount - 1, rowCount);
}

}  // namespace battle_screen
