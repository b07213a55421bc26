#include "rules/cards/deck_config.h"

#include "engine/assets/field_visitor.h"
#include "rules/cards/card_instance.h"

namespace rules {

void DeckConfig::VisitFields(engine::FieldVisitor& visit) {
    visit("cards", cards);
}

CardList DeckConfig::BuildInstances() const {
    CardList instances;
    for (const CardData* card : cards) {
        if (card) instances.push_back(MakeCard(card));
    }
    return instances;
}

}  // namespace rules
