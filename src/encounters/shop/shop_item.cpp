/*
 * Builds the name an item is shown by: relics and parts are prefixed with their kind, and a card
 * or relic without data gets a placeholder.
 */
#include "encounters/shop/shop_item.h"

#include "rules/cards/card_data.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_data.h"

namespace encounters {

std::string ShopItem::DisplayName() const {
    if (_kind == ShopItemKind::Relic && _relic) return "遗物「" + _relic->DisplayName() + "」";
    if (_kind == ShopItemKind::Part) return "义体「" + rules::CyberPartInfo::NameOf(_part) + "」";
    if (_kind == ShopItemKind::Card && _card) return _card->DisplayName();
    return "（空）";
}

}  // namespace encounters
