#include "encounters/shop/plain/shop_steps.h"

#include "base/format.h"
#include "base/numbers.h"
#include "encounters/overlay/overlay_card.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/shop/paging.h"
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
constexpr PanelBox VeilBox{{0, ShopLayout::CardY}, {1520, 336}};
constexpr engine::Color VeilColor = engine::Color::FromBytes(0x12, 0x14, 0x2a, 245);
constexpr engine::Color RemoveCellColor{0.34f, 0.24f, 0.24f, 1};

constexpr PanelBox BottomButtonAt(float x) {
    return {{x, -300}, {200, 48}};
}

void BeginStep(const ShopWidgets& step, std::string title) {
    Overlay::ClearPage(step.Parent());
    // The step's texts could not be read against the card faces. The shop's own buttons stay clear of the veil.
    engine::MakeImage(step.Parent(), "字底", engine::place::Centred(VeilBox.position, VeilBox.size), VeilColor);
    step.Text("标题", TitleBox, 34, std::move(title), PanelInk::Ink);
}

void EndStep(const ShopWidgets& step) {
    const engine::Ref<engine::Node> container = step.Parent();
    step.Button("取消", BottomButtonAt(0), button_color::Neutral, [container] { container->SetActive(false); });
    container->SetActive(true);
}

std::string RemoveTitle(const CardPage& page, int cardCount) {
    if (cardCount == 0) return shop_text::RemovePickerTitle;
    return Format("{}\u3000第 {}/{} 页（第 {}~{} 张 / 共 {} 张）", shop_text::RemovePickerTitle, page.page + 1,
                  page.totalPages, page.start + 1, page.end, cardCount);
}

}  // namespace

void ShowRemoveStep(const ShopWidgets& step, int page, const std::function<void(rules::CardPtr)>& choose) {
    const rules::CardList& deck = run::RunState::DeckInstances();
    const CardPage shown =
        ResolveRemovePage(base::Count(deck), ShopLayout::RemoveColumns * ShopLayout::RemoveRowsPerPage, page);

    BeginStep(step, RemoveTitle(shown, base::Count(deck)));
    for (int i = shown.start; i < shown.end; ++i) {
        if (const rules::CardPtr card = deck[i]) {
            step.Button(card->DisplayNameWithUpgrade(), ShopLayout::RemoveCell(i - shown.start), RemoveCellColor,
                        [choose, card] { choose(card); });
        }
    }
    if (deck.empty()) step.EmptyNotice("（牌组是空的，没什么可移除）");
    if (shown.totalPages > 1) {
        const auto addTurner = [&](const char* label, float x, int toPage, bool available) {
            const auto turn = [step, toPage, choose] { ShowRemoveStep(step, toPage, choose); };
            step.Button(label, BottomButtonAt(x), button_color::Neutral, turn).button->interactable = available;
        };
        addTurner("上一页", -380, shown.page - 1, shown.HasPrevious());
        addTurner("下一页", 380, shown.page + 1, shown.HasNext());
    }
    EndStep(step);
}

void ShowFreeCardStep(const ShopWidgets& step, const run::CardList& choices, const CouponDelivery& choose) {
    BeginStep(step, "白嫖券：选一张免费拿走（只这一次）");
    step.Text("说明", CaptionBox, 22,
              "候选 5 张的稀有度分布与商店一致（2 普通 + 2 罕见 + 1 稀有）；不花钱，直接进牌组。", PanelInk::Hint);
    if (choices.empty()) step.EmptyNotice("（抽不出候选卡 —— 卡牌奖励池是空的？这一步作废，不消耗次数）");
    for (int i = 0; i < base::Count(choices); ++i) {
        const rules::CardData* card = choices[i];
        const std::string text = Format("{}\n{}\n{}", card->DisplayName(), OverlayCard::RarityNameOf(card->Rarity()),
                                        rules::CardDisplayResolver::DescribePrinted(card, false));
        const auto label =
            step.Button(text, ShopLayout::CouponCell(i), CouponButtonColor, [choose, card] { choose(card); }).label;
        label->fontSize = 15;
        label->Owner().transform.size.x -= 24;
    }
    EndStep(step);
}

}  // namespace encounters
