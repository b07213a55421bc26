#include "battle_screen/hand/picker_panel.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/numbers.h"
#include "battle_screen/hand/hand_row.h"
#include "battle_screen/screen/hint_plate.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/picker_widgets.h"
#include "engine/assets/assets.h"
#include "engine/widgets/builders.h"
#include "ui/buttons/usable_look.h"
#include "ui/lists/paging.h"
#include "ui/screens/double_click.h"

namespace battle_screen {

using engine::Button;
using engine::Color;
using engine::Node;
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
/// 上一页, the page's number and 下一页 share a row.
constexpr engine::Vec2 PageButtonSize{92, 48};
constexpr float PageButtonX = 92;
constexpr engine::Vec2 PageLabelSize{92, 48};
constexpr int PageFontSize = 20;

constexpr Color PanelColor{0.05f, 0.06f, 0.09f, 0.94f};
constexpr Color TitleColor = Color::FromBytes(0xff, 0xc8, 0x57);
constexpr Color CancelButtonColor{0.42f, 0.2f, 0.27f, 0.98f};
constexpr Color PageLabelColor{0.78f, 0.8f, 0.86f, 1};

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

PickerPanel::PickerPanel(HudContext& hud, const HandRow& hand, const Design& design)
    : _hud(hud), _hand(hand), _picked(design.picked) {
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
        _rows.back()->OnClick([this, row] { HandleRowClicked(row); });
    }
    BuildPageRow();
    _cancel = widgets.MakePickerButton(_panel, "Cancel", 0);
    PickerWidgets::SetPickerButtonLabel(_cancel, "取消");
    _cancel->targetGraphic->color = CancelButtonColor;
    _cancel->OnClick(design.cancelled);
    for (const Ref<Button>& button : _rows) AskBeforeClick(*button);
    // Each of the two turns the page the same way whichever page is shown, so a quick second press turns it again.
    AskBeforeClick(*_previousPage);
    AskBeforeClick(*_nextPage);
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

void PickerPanel::BuildPageRow() {
    const PickerWidgets& widgets = _hud.Widgets();
    const auto makeButton = [&](std::string name, const char* caption, float x, int step) {
        const Ref<Button> button = widgets.MakePickerButton(_panel, std::move(name), 0);
        button->Owner().transform.position.x = x;
        button->Owner().transform.size = PageButtonSize;
        PickerWidgets::SetPickerButtonLabel(button, caption);
        button->OnClick([this, step] { ShowPage(_page + step); });
        return button;
    };
    _previousPage = makeButton("PreviousPage", "上一页", -PageButtonX, -1);
    _pageLabel = widgets.MakePickerLabel(_panel, "Page", "", PageFontSize, {}, false);
    _pageLabel->Owner().transform.size = PageLabelSize;
    _pageLabel->color = PageLabelColor;
    _nextPage = makeButton("NextPage", "下一页", PageButtonX, 1);
}

int PickerPanel::CountChoosable(const std::vector<Choice>& choices) {
    return static_cast<int>(std::ranges::count_if(choices, &Choice::choosable));
}

void PickerPanel::Show(std::string title, std::vector<Choice> choices) {
    _title->text = std::move(title);
    _choices = std::move(choices);
    ShowPage(0);
    _panel->SetAsLastSibling();
    _panel->SetActive(true);
}

void PickerPanel::ShowPage(int page) {
    const int perPage = PerPage();
    const ui::CardPage shown = ui::ResolvePage(base::Count(_choices), perPage, page);
    _page = shown.page;
    for (int row = 0; row < base::Count(_rows); ++row) {
        const int choice = shown.start + row;
        _rows[row]->Owner().SetActive(row < perPage && choice < shown.end);
        if (row < perPage && choice < shown.end) FillRow(*_rows[row], _choices[choice]);
    }

    const bool paged = shown.totalPages > 1;
    for (const Ref<Node>& part : PageRow()) part->SetActive(paged);
    _pageLabel->text = base::Format("第 {}/{} 页", shown.page + 1, shown.totalPages);
    ui::UsableLook::Apply(*_previousPage, shown.HasPrevious());
    ui::UsableLook::Apply(*_nextPage, shown.HasNext());
    LayoutRows(paged ? perPage : shown.end - shown.start, paged);
}

int PickerPanel::PerPage() const {
    const int rows = base::Count(_rows);
    // The page buttons take the place of a row, so that a paged panel is no taller than a full list of rows.
    return base::Count(_choices) <= rows ? rows : std::max(1, rows - 1);
}

std::array<Ref<Node>, 3> PickerPanel::PageRow() const {
    return {&_previousPage->Owner(), &_pageLabel->Owner(), &_nextPage->Owner()};
}

void PickerPanel::HandleRowClicked(int row) const {
    // A row stands for the entry that the page shown puts there.
    const ui::CardPage shown = ui::ResolvePage(base::Count(_choices), PerPage(), _page);
    const int choice = shown.start + row;
    if (row < 0 || choice >= shown.end) return;
    // Choosing may close the panel, and it touches nothing of it afterwards.
    const std::function<void(int)> picked = _picked;
    if (picked) picked(choice);
}

void PickerPanel::Hide() {
    if (_panel) _panel->SetActive(false);
}

void PickerPanel::LayoutRows(int shownRows, bool paged) {
    const int rowCount = shownRows + FixedRows + (paged ? 1 : 0);
    const float height = PickerPanelHeight(rowCount);
    const engine::Rect screen = _hud.Root().LocalRect();
    _panel->transform.size = {PickerWidth, height};
    _panel->transform.position.y = PanelCentreY(height, _hand.LiftedCardTop() - screen.Centre().y, screen.Height() / 2);
    int row = 0;
    _banner->transform.position.y = PickerRowY(row++, rowCount);
    for (const Ref<Button>& button : _rows) button->Owner().transform.position.y = PickerRowY(row++, rowCount);
    const float pageRowY = PickerRowY(rowCount - 2, rowCount);
    for (const Ref<Node>& part : PageRow()) part->transform.position.y = pageRowY;
    _cancel->Owner().transform.position.y = PickerRowY(rowCount - 1, rowCount);
}

}  // namespace battle_screen
