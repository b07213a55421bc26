/*
 * Fills a container with one of two card lists. BeginStep clears it, covers the stock and writes
 * the title, the Show function adds a button for each card, and EndStep adds the cancel button and
 * makes the container visible. A click on a card just calls `choose`; taking the card out of the
 * deck or into it is the caller's work. Turning a page runs ShowRemoveStep again on the same
 * container.
 */
#include "encounters/shop/plain/shop_steps.h"

#include "base/format.h"
#include "base/numbers.h"
#include "encounters/overlay/overlay_card.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/shop/plain/shop_layout.h"
#include "encounters/shop/shop_texts.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_resolver.h"
#include "run/state/run_state.h"
#include "ui/text/reward_text.h"

namespace encounters {
namespace {

using base::Format;
using ui::PanelInk;

constexpr PanelBox TitleBox{{0, 250}, {1500, 48}};
constexpr PanelBox CaptionBox{{0, 200}, {1500, 36}};
constexpr float ButtonRowY = -300;
constexpr engine::Color RemoveCellColor{0.34f, 0.24f, 0.24f, 1};

/// Hides the stock from the top of the card row down to `bottom`, and the shop's hint: a step could not be read
/// against them. What it hides cannot be clicked; the shop's other buttons stay usable.
void Veil(engine::Ref<engine::Node> container, float bottom) {
    constexpr float Width = 1540;
    const float top = ShopLayout::CardY + ShopLayout::CardHalfHeight() + ShopLayout::CardBuyGap;
    // The plate is given by centre and height: a top of 200 and a bottom of -100 make a centre of
    // 50 and a height of 300.
    PanelArt::Plate(container, "字底", engine::place::Centred({0, (top + bottom) / 2}, {Width, top - bottom}))
        ->pointerTarget = true;
    // Centred at -298 and 56 high, it runs from -326 to -270, behind the row of cancel and page
    // buttons.
    PanelArt::Plate(container, "按钮底", engine::place::Centred({0, ButtonRowY + 2}, {Width, 56}));
}

// Clearing comes first, so that entering again or turning a page does not pile new widgets on old
// ones.
void BeginStep(const ShopWidgets& step, std::string title, const PanelBox& lastCell) {
    Overlay::ClearPage(step.Parent());
    const float cardsBottom = ShopLayout::CardY - ShopLayout::CardHalfHeight();
    // Y grows upwards, so the minimum is the lower edge. The veil covers the shop's cards even
    // when the list is short, and goes on below them when the last cell lies lower: edges of -60
    // and -120 give -125.
    Veil(step.Parent(), std::min(cardsBottom, lastCell.Area().min.y) - 5);
    step.Text("标题", TitleBox, 34, std::move(title), PanelInk::Ink);
}

void EndStep(const ShopWidgets& step) {
    const engine::Ref<engine::Node> container = step.Parent();
    // Cancelling only hides the container and reports nothing, so the service is not used up.
    step.Button("取消", {{0, ButtonRowY}, {200, 48}}, button_color::Neutral,
                [container] { container->SetActive(false); });
    container->SetActive(true);
}

// `page` and `start` count from 0 and `end` is exclusive, so the first two are shown plus one.
// With 45 cards at 20 a page, page index 1 reads page 2/3, cards 21~40 of 45.
std::string RemoveTitle(const ui::CardPage& page, int cardCount) {
    if (cardCount == 0) return shop_text::RemovePickerTitle;
    return Format("{}\u3000第 {}/{} 页（第 {}~{} 张 / 共 {} 张）", shop_text::RemovePickerTitle, page.page + 1,
                  page.totalPages, page.start + 1, page.end, cardCount);
}

}  // namespace

void ShowRemoveStep(const ShopWidgets& step, int page, const std::function<void(rules::CardPtr)>& choose) {
    const rules::CardList& deck = run::RunState::DeckInstances();
    const ui::CardPage shown =
        ui::ResolvePage(base::Count(deck), ShopLayout::RemoveColumns * ShopLayout::RemoveRowsPerPage, page);

    BeginStep(step, RemoveTitle(shown, base::Count(deck)), ShopLayout::RemoveCell(shown.end - shown.start - 1));
    for (int i = shown.start; i < shown.end; ++i) {
        // The cell follows from the place on the page, so a null entry leaves a gap and the others
        // do not move up.
        if (const rules::CardPtr card = deck[i]) {
            // The button holds the card itself, not its index, so a deck that has changed
            // meanwhile cannot turn the click into another card.
            step.Button(card->DisplayNameWithUpgrade(), ShopLayout::RemoveCell(i - shown.start), RemoveCellColor,
                        [choose, card] { choose(card); });
        }
    }
    if (deck.empty()) step.EmptyNotice("（牌组是空的，没什么可移除）");
    // `step` and `choose` are captured by value because the caller's are gone by the time of a
    // click. The copied step still refers to the overlay, which has to outlive the page.
    step.Host().MakePageButtons(step.Parent(), shown, ButtonRowY,
                                [step, choose](int target) { ShowRemoveStep(step, target, choose); });
    EndStep(step);
}

void ShowFreeCardStep(const ShopWidgets& step, const run::CardList& choices, const CouponDelivery& choose) {
    // With no choices this asks for cell -1, which the layout has to accept.
    BeginStep(step, "白嫖券：选一张免费拿走（只这一次）", ShopLayout::CouponCell(base::Count(choices) - 1));
    // The counts are fixed words that do not follow `choices`; a change to the roll has to be made
    // here too.
    step.Text("说明", CaptionBox, 22,
              "候选 5 张的稀有度分布与商店一致（2 普通 + 2 罕见 + 1 稀有）；不花钱，直接进牌组。", PanelInk::Hint);
    if (choices.empty()) step.EmptyNotice("（抽不出候选卡 —— 卡牌奖励池是空的？这一步作废，不消耗次数）");
    for (int i = 0; i < base::Count(choices); ++i) {
        // Entries must not be null, since name and rarity are read at once.
        const rules::CardData* card = choices[i];
        const std::string text = Format("{}\n{}\n{}", card->DisplayName(), OverlayCard::RarityNameOf(card->Rarity()),
                                        rules::CardDisplayResolver::DescribePrinted(card, false));
        const auto label =
            step.Button(text, ShopLayout::CouponCell(i), CouponButtonColor, [choose, card] { choose(card); }).label;
        // A choice reads like a small card, with its name, rarity and effect on lines of their own: not a caption.
        label->Owner().transform = engine::place::Inset(12, 0);
        // Automatic sizing is off so that the font size below holds; a long effect wraps and may
        // run past the cell instead of being cut.
        label->bestFit = false;
        label->wrap = true;
        label->overflow = engine::TextOverflow::Shown;
        label->fontSize = 15;
    }
    EndStep(step);
}

}  // namespace encounters
