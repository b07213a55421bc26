/*
 * Works out what the shelf shows and permits from the stock, the selected item and the purse,
 * without touching a widget or keeping state. CanBuy is the test that the buy button's label
 * builds on, so the label cannot say "too expensive" for something that can be bought.
 */
#include "encounters/shop/shelf/shelf_rules.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "battle_screen/cards/card_view.h"
#include "encounters/overlay/overlay.h"
#include "encounters/shop/shop_texts.h"

namespace encounters {
namespace {

constexpr const char* NoSelectionTitle = "选择商品";
constexpr const char* NoSelectionDescription = "点货架上的商品，这里显示它的效果和价格。";
constexpr const char* BuyLabelReady = "购买";
constexpr const char* BuyLabelTooExpensive = "钱不够";
constexpr const char* FreeLabel = "免费（0 金）";

std::string ValueTextFor(const ShopItem& item, const ShopPurse& purse) {
    // Sold comes before free: otherwise a sold card would read as free while the coupon is unused.
    if (item.Sold()) return base::Format("已售出（{} 金）", item.Price());
    if (purse.IsFirstCardFree(item.Kind())) return FreeLabel;
    return shop_text::PriceText(item.Price(), purse.gold);
}

}  // namespace

// Counts each kind separately in stock order. With two card slots and one relic slot, card, relic,
// card, card gives 0, 0, 1, NoSlot. A kind that is neither card nor relic is measured against
// `partSlots`.
std::vector<int> AssignSlots(const ShopStock& items, int cardSlots, int relicSlots, int partSlots) {
    std::map<ShopItemKind, int> seen;
    std::vector<int> ordinals;
    for (const ShopItem& item : items) {
        const ShopItemKind kind = item.Kind();
        const int slots = kind == ShopItemKind::Card ? cardSlots : kind == ShopItemKind::Relic ? relicSlots : partSlots;
        const int ordinal = seen[kind]++;
        ordinals.push_back(ordinal < slots ? ordinal : NoSlot);
    }
    return ordinals;
}

float CardScaleForSlot(engine::Vec2 slotSize) {
    using battle_screen::CardView;
    if (slotSize.x <= 0 || slotSize.y <= 0) return CardView::ScaleOf(battle_screen::CardSizeTier::Shop);
    // The smaller ratio keeps the whole face inside: ratios of 0.5 in width and 0.4 in height give
    // 0.4. A slot without a size falls back to the shop tier's scale.
    return std::min(slotSize.x / CardView::BaseSize.x, slotSize.y / CardView::BaseSize.y);
}

bool CanBuy(const ShopItem* selected, const ShopPurse& purse) {
    // Compares with what is really paid: while the coupon is unused, a card priced 50 costs 0 and
    // can be bought with no gold.
    return selected && !selected->Sold() && purse.gold >= purse.PayPrice(*selected);
}

std::string BuyLabelFor(const ShopItem* selected, const ShopPurse& purse) {
    // With nothing selected the label still reads "购买", although CanBuy is false. Past this line,
    // an item is either sold or too dear.
    if (!selected || CanBuy(selected, purse)) return BuyLabelReady;
    return selected->Sold() ? shop_text::BuyLabelSoldOut : BuyLabelTooExpensive;
}

InfoContent InfoFor(const ShopItem* selected, const ShopPurse& purse) {
    if (!selected) return {NoSelectionTitle, NoSelectionDescription, GoldLine(purse.gold)};
    return {selected->DisplayName(), shop_text::DescriptionOf(*selected), ValueTextFor(*selected, purse)};
}

}  // namespace encounters
