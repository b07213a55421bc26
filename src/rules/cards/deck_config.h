#pragma once

#include <vector>

#include "base/numbers.h"
#include "engine/assets/asset.h"
#include "rules/cards/card_types.h"

namespace rules {

/// A starting deck. A card wanted twice is listed twice.
class DeckConfig final : public engine::Asset {
public:
    std::vector<const CardData*> cards;

    void VisitFields(engine::FieldVisitor& visit) override;

    const std::vector<const CardData*>& Cards() const { return cards; }
    /// Unset entries included.
    int Count() const { return base::Count(cards); }
    /// A new, unupgraded copy for each entry that is set, in order.
    CardList BuildInstances() const;
};

}  // namespace rules
