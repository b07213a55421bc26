/*
 * Composes the text of an offered card from its name, rarity, printed description, upgrade changes
 * and preview hint. A card offered upgraded and a previewed one share the upgraded description;
 * only the former is marked as upgraded.
 */
#include "encounters/rewards/offer_text.h"

#include "base/format.h"
#include "base/text.h"
#include "encounters/overlay/overlay_card.h"
#include "rules/cards/card_data.h"
#include "rules/cards/text/card_display_resolver.h"

namespace encounters {
namespace {

// A cost going from 2 to 1 and a value from 6 to 9 read "（升级后：费用 2 → 1 · 数值 6 → 9）". An unchanged
// number is left out.
std::string UpgradeNote(const rules::CardData& card) {
    std::vector<std::string> changes;
    const int upgradedCost = rules::UpgradedOrBase(true, card.UpgradedCost(), card.Cost());
    if (upgradedCost != card.Cost()) changes.push_back(base::Format("费用 {0} → {1}", card.Cost(), upgradedCost));
    if (card.UpgradedBaseValue() != card.BaseValue()) {
        changes.push_back(base::Format("数值 {0} → {1}", card.BaseValue(), card.UpgradedBaseValue()));
    }
    if (!changes.empty()) return "（升级后：" + base::Join(changes, " · ") + "）";
    return card.HasOwnUpgradedText() ? "" : std::string(UpgradeWithoutTextNote);
}

}  // namespace

std::string OfferText(const rules::CardData& card, bool offeredUpgraded, bool previewing) {
    const bool upgraded = offeredUpgraded || previewing;
    return OverlayCard::JoinLines({
        card.DisplayName(),
        OverlayCard::RarityNameOf(card.Rarity()) + (offeredUpgraded ? " · 已升级" : ""),
        rules::CardDisplayResolver::DescribePrinted(&card, upgraded),
        upgraded ? UpgradeNote(card) : "",
        offeredUpgraded ? "" : OverlayCard::PreviewHint(previewing),
    });
}

}  // namespace encounters
