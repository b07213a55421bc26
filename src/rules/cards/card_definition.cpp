/*
 * Copies a card's base cost, kind and targeting into a value, and reads its names from the card
 * when asked.
 */
#include "rules/cards/card_definition.h"

#include <algorithm>

#include "base/format.h"
#include "rules/cards/card_instance.h"

namespace rules {

CardDefinition::CardDefinition(const CardData* card) : Card(card) {
    if (!card) return;
    Cost = card->Cost();
    Kind = card->Kind();
    Targeting = card->Targeting();
}

CardDefinition::CardDefinition(const CardData* card, int overridingCost) : CardDefinition(card) {
    // An override of -2 becomes 0. Without a card the override is ignored and the cost stays 0.
    if (card) Cost = std::max(0, overridingCost);
}

std::string CardDefinition::Id() const {
    return Card ? Card->Id() : "";
}

std::string CardDefinition::DisplayName() const {
    return Card ? Card->DisplayName() : "";
}

std::string CardDefinition::ToString() const {
    return Card ? base::Format("{0}({1}费)", DisplayName(), Cost) : CardInstance::EmptyName;
}

}  // namespace rules
