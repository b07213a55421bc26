#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "rules/cards/card_types.h"

namespace rules {

/// The cards that rewards, shops and other offers draw from, by rarity. The lists may have gaps.
class CardRewardPool final : public engine::Asset {
public:
    using List = std::vector<const CardData*>;

    static inline const List EmptyList;

    List common;
    List uncommon;
    List rare;

    void VisitFields(engine::FieldVisitor& visit) override;

    const List& Common() const { return common; }
    const List& Uncommon() const { return uncommon; }
    const List& Rare() const { return rare; }
    /// `EmptyList` for Basic: starting cards are never offered.
    const List& OfTier(CardRarity rarity) const;

    /// The entries that are set.
    static int Count(const List& list);
    int CountOfTier(CardRarity rarity) const { return Count(OfTier(rarity)); }
    int TotalCount() const { return Count(common) + Count(uncommon) + Count(rare); }
    bool IsEmpty() const { return TotalCount() == 0; }
};

}  // namespace rules
