/*
 * Loads the card list of a starting deck and has `MakeCards` turn it into instances.
 */
#include "rules/cards/deck_config.h"

#include "engine/assets/field_visitor.h"
#include "rules/cards/card_instance.h"

namespace rules {

void DeckConfig::VisitFields(engine::FieldVisitor& visit) {
    visit("cards", cards);
}

CardList DeckConfig::BuildInstances() const {
    return MakeCards(cards);
}

}  // namespace rules
