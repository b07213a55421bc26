/*
 * Shows a list of cards as scaled faces, or as text buttons where faces cannot be made, and hands
 * each picked card to the opener. Opening fixes which cards are eligible, then builds all pages at
 * once; paging afterwards just shows one and hides the rest. A click runs through ClickCard, which
 * records the pick, calls the opener, redraws the slot and closes the panel once enough are
 * picked. The cards, the flags in the state and the slots share one index.
 */
#include "encounters/pickers/card_picker_panel.h"

#include "base/format.h"
#include "base/numbers.h"
#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view.h"
#include "encounters/overlay/overlay_card.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/pickers/picker_look.h"
#include "rules/cards/card_instance.h"
#include "ui/buttons/usable_look.h"
#include "ui/text/reward_text.h"

namespace encounters {

using namespace engine;
using battle_screen::CardFaceTemplate;
using battle_screen::CardSizeTier;
using battle_screen::CardView;

namespace {

constexpr OverlayKind Kind =
    picker_look::KindOf("选牌面板", "[选牌面板]", "已经有一个选牌面板开着了 —— 这次打开请求被忽略（不会叠两个）。", 24);

constexpr int TextColumns = 5;
constexpr Vec2 TextSlotSize{300, 58};

Vec2 TextSlotPosition(int index) {
    // Index 7 lies in row 1, column 2, at height 200 - 68 = 132. A full page of 35 fills seven
    // rows, the last at -208.
    const int row = index / TextColumns;
    return {RowOffset(index % TextColumns, TextColumns, 320), 200 - 68 * static_cast<float>(row)};
}

void Discard(CardView& face) {
    face.Owner().SetActive(false);
    face.Owner().Destroy();
}

void Fade(CardView& face, float alpha) {
    face.Owner().GetOrAdd<CanvasGroup>()->alpha = alpha;
}

/// A card face fades by its own measure; a text slot looks like any other button that cannot be pressed.
void ShowUsable(Ref<Button> button, bool faced, bool usable) {
    if (faced) {
        button->interactable = usable;
    } else {
        ui::UsableLook::Apply(*button, usable);
    }
}

}  // namespace

CardPickerPanel::CardPickerPanel() : Overlay(Kind) {}

Ref<CardPickerPanel> CardPickerPanel::Open(const std::string& title, const std::string& hint, rules::CardList cards,
                                           int wanted, const CardTest& eligible, const std::string& pickedLabel,
                                           PickCallback onPick, Callback onClosed, const Sprite* background,
                                           const Sprite* buttonSprite) {
    return OpenOne<CardPickerPanel>(Kind, [&](CardPickerPanel& panel) {
        panel._cards = std::move(cards);
        panel._onPick = std::move(onPick);
        panel._pickedLabel = pickedLabel.empty() ? "已选" : pickedLabel;
        panel.Show(std::move(onClosed), background, buttonSprite, [&] {
            std::vector<bool> flags;
            // `eligible` is asked only here, so a card that changes later keeps its flag. A null
            // card gets false, which is why ClickCard can use its card without a null check.
            for (const rules::CardPtr& card : panel._cards) flags.push_back(card && (!eligible || eligible(card)));
            // Must come before BuildUi, which reads eligibility for the slots and the counts for
            // the progress line.
            panel._state = CardPickState(base::Count(panel._cards), wanted, std::move(flags));
            // Opened over the shop, the cards would otherwise mingle with those on its shelf.
            if (!background) PanelArt::Plate(panel.Root(), "衬底", place::Centred({0, -35}, {BackgroundSize.x, 860}));
            panel.BuildUi(title, hint);
        });
    });
}

void CardPickerPanel::BuildUi(const std::string& title, const std::string& hint) {
    MakeText(Root(), "标题", {0, 330}, {1500, 60}, 38, title.empty() ? "选择卡牌" : title, picker_look::Gold);
    MakeText(Root(), "说明", {0, 275}, {1500, 40}, 24, hint.empty() ? "点一张牌立刻生效；选够了会自动关闭" : hint,
             picker_look::SubtitleInk);
    // An empty list gets no pages and no grid; the summary then says that there is nothing to
    // pick, and the button still closes the panel.
    if (!_cards.empty()) BuildPages();
    _summary = MakeText(Root(), "进度", {0, SummaryY}, {1500, 40}, 26, "", {0.85f, 0.87f, 0.92f, 1});
    _doneLabel =
        MakeButton(Root(), "完成", {0, DoneButtonY}, DoneButtonSize, button_color::Neutral, [this] { Close(); }).label;
    RefreshProgress();
}

void CardPickerPanel::BuildPages() {
    // Settled once for the whole list, so a missing template gives one warning instead of one for
    // each card.
    const bool faces = ProbeFaces();
    const int count = base::Count(_cards);
    _grid = LayoutCardGrid(count);
    _slots.resize(_cards.size());
    for (int start = 0; start < count; start += CardGrid::MaxCardsDrawn) {
        // BuildPage appends one page, so the number of pages so far is the number of the page to
        // build. With 80 cards the loop starts at 0, 35 and 70 and makes pages 0, 1 and 2.
        BuildPage(ui::ResolvePage(count, CardGrid::MaxCardsDrawn, base::Count(_pages)), faces);
    }
    ShowPage(0);
}

void CardPickerPanel::BuildPage(const ui::CardPage& page, bool faces) {
    const Ref<Node> node = _pages.emplace_back(MakePage(Root(), base::Format("第{}页", page.page + 1)));
    for (int i = page.start; i < page.end; ++i) {
        // A null card leaves its slot empty and its cell blank, so the indices of the cards after
        // it still match.
        if (!_cards[i]) continue;
        // Card 40 on a page that starts at 35 takes cell 5. Positions go by the cell, while clicks
        // and state go by the card's index.
        const int cell = i - page.start;
        _slots[i] =
            faces ? BuildFaceSlot(node, i, cell) : BuildTextSlot(node, i, TextSlotPosition(cell), TextSlotSize, 24);
        // Goes by the face actually made and not by `faces`, since a single card may have fallen
        // back to text.
        ShowUsable(_slots[i].button, bool(_slots[i].face), _state.IsEligible(i));
    }
}

void CardPickerPanel::ShowPage(int pageIndex) {
    for (int i = 0; i < base::Count(_pages); ++i) _pages[i]->SetActive(i == pageIndex);
    // One row of page buttons, built anew for each page, so that 下一页 does the same thing on every page and takes a
    // quick second click; the cards keep a page of their own each.
    if (!_pageButtons) _pageButtons = MakePage(Root(), "翻页");
    // The node is reused, so the buttons of the page shown before must go before new ones are
    // added.
    ClearPage(_pageButtons);
    MakePageButtons(_pageButtons, ui::ResolvePage(base::Count(_cards), CardGrid::MaxCardsDrawn, pageIndex), DoneButtonY,
                    [this](int target) { ShowPage(target); });
}

// Builds one face as a trial and throws it away. An exception and a null result both count as
// having no template.
bool CardPickerPanel::ProbeFaces() {
    Ref<CardView> probe;
    Guard("试建卡面时抛异常：", [&] { probe = CardFaceTemplate::Create(Root(), CardSizeTier::Shop); });
    if (!probe) {
        Warn(base::Format("拿不到卡面模板（{}）—— 这次退回**文字列表**（原来的画法，不空白、不崩）。",
                          CardFaceTemplate::PlainResourcePath));
        return false;
    }
    // The face could be made, so trouble in removing it does not change the answer.
    Guard("销毁探针卡面时失败（无害）：", [&] { Discard(*probe); });
    return true;
}

CardPickerPanel::Slot CardPickerPanel::BuildFaceSlot(Ref<Node> page, int index, int cell) {
    const Ref<CardView> face = MakeBoundFace(page, index);
    if (!face) return BuildFaceFallbackSlot(page, index, cell);
    Transform& transform = face->Owner().transform;
    transform.Place(anchor::Centre, anchor::Centre, _grid.CardCenter(cell), transform.size);
    if (!_state.IsEligible(index)) Fade(*face, IneligibleFaceAlpha);
    // The caption starts empty; ShowPicked fills it in once the card is picked.
    return {OverlayCard::AddFaceButton(*face, [this, index] { ClickCard(index); }),
            MakeText(page, base::Format("牌位状态{}", index), _grid.CaptionCenter(cell),
                     {_grid.CellWidth, CardGrid::CaptionHeight}, 20, "", ui::PanelInk::Hint),
            face};
}

CardPickerPanel::Slot CardPickerPanel::BuildFaceFallbackSlot(Ref<Node> page, int index, int cell) {
    // The button leaves the padding free on both sides, so a cell 120 wide gives a button 104
    // wide. Its height follows the scaled card but does not drop below the 58 of an ordinary text
    // slot.
    const Vec2 size{_grid.CellWidth - 2 * CardGrid::CellPadding, std::max(_grid.CardHeight(), TextSlotSize.y)};
    return BuildTextSlot(page, index, _grid.CellCenter(cell), size, 16);
}

Ref<CardView> CardPickerPanel::MakeBoundFace(Ref<Node> page, int index) {
    Ref<CardView> face;
    Guard(base::Format("建卡面时抛异常（第 {0} 张）：", index),
          [&] { face = CardFaceTemplate::Create(page, CardSizeTier::Shop); });
    if (!face) return {};
    face->SetEnabled(false);
    if (Guard(base::Format("卡面绑定失败（第 {0} 张，这一格退回文字）：", index), [&] { BindFace(*face, index); })) {
        return face;
    }
    // A half-bound face would otherwise stay on the page beneath the text button that takes its
    // place.
    Discard(*face);
    return {};
}

CardPickerPanel::Slot CardPickerPanel::BuildTextSlot(Ref<Node> page, int index, Vec2 position, Vec2 size,
                                                     float fontSize) {
    const TextButton made = MakeButton(
        page, _cards[index]->DisplayNameWithUpgrade(), position, size, {0.22f, 0.22f, 0.26f, 1},
        [this, index] { ClickCard(index); }, fontSize);
    return {made.button, made.label, {}};
}

// Serves both the first drawing and the redrawing after a pick, and sets the grid's scale each
// time.
void CardPickerPanel::BindFace(CardView& face, int index) const {
    OverlayCard::Display(face, _cards[index]);
    face.Owner().transform.scale = {_grid.Scale, _grid.Scale};
}

void CardPickerPanel::ClickCard(int index) {
    // The pick is recorded before the opener hears of it, so a second click on the card, even from
    // within the callback, is refused here.
    if (!IsOpen() || !_state.Select(index)) return;
    const rules::CardPtr card = _cards[index];
    // OnClosing clears `_onPick`; the copy keeps the running callback alive should the panel close
    // meanwhile.
    if (const PickCallback onPick = _onPick) {
        Guard("选中回调抛异常（" + card->DisplayName() + "）：", [&] { onPick(card); });
    }
    // Follows the callback, so that a name or face changed by the pick is drawn in its new form.
    ShowPicked(index);
    RefreshProgress();
    if (_state.IsDone()) Close();
}

void CardPickerPanel::ShowPicked(int index) {
    const Slot& slot = _slots[index];
    if (!slot.button) return;
    ShowUsable(slot.button, bool(slot.face), false);
    // The text replaces the whole label of a text slot and so must repeat the card's name. A face
    // shows the card itself, and its caption needs just the mark.
    slot.label->text = (slot.face ? "" : _cards[index]->DisplayNameWithUpgrade()) + "（" + _pickedLabel + "）";
    if (!slot.face) return;
    Fade(*slot.face, SelectedFaceAlpha);
    // The pick may have changed the card.
    Guard("选中后重画卡面失败（不影响结算）：", [&] { BindFace(*slot.face, index); });
}

void CardPickerPanel::RefreshProgress() {
    _summary->text = _state.Summary();
    _doneLabel->text = _state.DoneLabel();
}

}  // namespace encounters
