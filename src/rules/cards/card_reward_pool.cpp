/*
 * Loads the three rarity lists of a reward pool and picks or counts among them. Lists are handed
 * out by reference with their null entries still in place, so a caller must skip these itself.
 */
#include "rules/cards/card_reward_pool.h"

#include <algorithm>

#include "engine/assets/field_visitor.h"
#include "rules/cards/card_data.h"

namespace rules {

void CardRewardPool::VisitFields(engine::FieldVisitor& visit) {
    visit("common", common);
    visit("uncommon", uncommon);
    visit("rare", rare);
}

const CardRewardPool::List& CardRewardPool::OfTier(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common: return common;
        case CardRarity::Uncommon: return uncommon;
        case CardRarity::Rare: return rare;
        // Basic ends here too; the static list keeps the returned reference valid.
        default: return EmptyList;
    }
}

int CardRewardPool::Count(const List& list) {
    return static_cast<int>(std::ranges::count_if(list, [](const CardData* card) { return card != nullptr; }));
}

}  // namespace rules
