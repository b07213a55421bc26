/*
 * Filters a deck down to what can be forged and writes the text for each way a card is shown.
 * Every text goes through IsRealCard first, so a missing or empty card reads as NoCardText and is
 * not asked for its data.
 */
#include "encounters/campfire/forge_rules.h"

#include "encounters/overlay/overlay_card.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_upgrades.h"
#include "rules/cards/text/card_display_resolver.h"

namespace encounters {
namespace {

using rules::CardDisplayResolver;

constexpr const char* NoCardText = "（空牌）";

/// The card in its present form, with a word after its rarity that says which form that is.
std::string FormText(const rules::CardPtr& card, const char* formSuffix) {
    if (!IsRealCard(card)) return NoCardText;
    return OverlayCard::JoinLines({card->DisplayNameWithUpgrade(),
                                   OverlayCard::RarityNameOf(card->Rarity()) + formSuffix,
                                   CardDisplayResolver::DescribePrinted(card->Data(), card->IsUpgraded())});
}

}  // namespace

bool IsRealCard(const rules::CardPtr& card) {
    // The null test has to come first, since IsEmpty is called through the pointer.
    return card && !card->IsEmpty();
}

rules::CardPtr UpgradedCopyOf(const rules::CardInstance& card) {
    return rules::MakeCard(card.Data(), true);
}

// The list is taken by value, so erasing from it leaves the caller's deck alone. Missing cards are
// dropped too.
rules::CardList CollectForgeCandidates(rules::CardList deck) {
    std::erase_if(deck, [](const auto& card) { return !card || rules::CardUpgradeState::IsPermanentlyUpgraded(card); });
    return deck;
}

std::string ForgeCardText(const rules::CardPtr& card) {
    if (!IsRealCard(card)) return NoCardText;
    // Describes the base form whatever the card's flag says, unlike FormText, which follows the
    // flag.
    return OverlayCard::JoinLines({card->DisplayName(), OverlayCard::RarityNameOf(card->Rarity()),
                                   CardDisplayResolver::DescribePrinted(card->Data(), false),
                                   OverlayCard::PreviewHint(false)});
}

std::string PreviewCardText(const rules::CardPtr& upgradedCopy) {
    return FormText(upgradedCopy, " · 升级后");
}

std::string CompareCardText(const rules::CardPtr& card) {
    // `card` may be null here, so it is tested before the flag is read; FormText then ignores the
    // suffix.
    return FormText(card, card && card->IsUpgraded() ? " · 强化后" : " · 强化前");
}

}  // namespace encounters
