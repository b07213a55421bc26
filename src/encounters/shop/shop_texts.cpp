/*
 * Turns shop offers into display text, choosing by the kind of the offer; DescriptionOf answers
 * for cards itself and hands parts and existing relics on to DescribeItem.
 */
#include "encounters/shop/shop_texts.h"

#include "base/format.h"
#include "rules/cards/text/card_display_resolver.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_data.h"
#include "ui/text/reward_text.h"

namespace encounters::shop_text {

std::string KindName(ShopItemKind kind) {
    switch (kind) {
        case ShopItemKind::Card: return "卡牌";
        case ShopItemKind::Relic: return "遗物";
        default: return "义体";
    }
}

std::string DescribeItem(const ShopItem& item) {
    if (item.Kind() == ShopItemKind::Part) return rules::CyberPartInfo::EffectOf(item.Part());
    if (item.Kind() == ShopItemKind::Relic && item.Relic())
        return ui::RewardText::Describe(item.Relic()->Description());
    return "";
}

std::string DescriptionOf(const ShopItem& item) {
    if (item.Kind() == ShopItemKind::Card) {
        return item.Card() ? rules::CardDisplayResolver::DescribePrinted(item.Card(), false) : "";
    }
    // Caught here because DescribeItem would give an empty string for a relic offer without a
    // relic.
    if (item.Kind() == ShopItemKind::Relic && !item.Relic()) return ui::RewardText::PlaceholderNoEffect;
    return DescribeItem(item);
}

// Gold equal to the price is enough: 50 gold for a price of 50 shows no shortage note.
std::string PriceText(int price, int gold) {
    return gold < price ? base::Format("{} 金（钱不够）", price) : base::Format("{} 金", price);
}

}  // namespace encounters::shop_text
