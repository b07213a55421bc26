/*
 * Derives the total, a hash and a readable form from the numbers a card shows.
 */
#include "rules/cards/text/card_display_value.h"

#include "base/format.h"
#include "base/numbers.h"

namespace rules {

int CardDisplayValue::Total() const {
    return base::SaturatingMultiply(PerHit, std::max(1, HitCount));
}

// Leaves out `HoldsBonus` and `ConditionHolds`, so values that differ only there hash alike yet
// compare unequal.
uint32_t CardDisplayValue::Hash() const {
    if (!HasValue) return Phrases.Hash();
    return CombineHash(CombineHash(CombineHash(Phrases.Hash(), PerHit), HitCount), IsBlock);
}

std::string CardDisplayValue::ToString() const {
    if (!HasValue) return "(无数值)";
    if (IsBlock) return base::Format("护盾 {0}", PerHit);
    return HitCount > 1 ? base::Format("伤害 {0} × {1}", PerHit, HitCount) : base::Format("伤害 {0}", PerHit);
}

}  // namespace rules
