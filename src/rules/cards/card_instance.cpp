/*
 * Works out what depends on a single copy: whether it counts as upgraded, and what it costs now.
 */
#include "rules/cards/card_instance.h"

#include "base/format.h"
#include "rules/buffs/buff_container.h"
#include "rules/cards/card_play_context.h"
#include "rules/cards/card_upgrades.h"

namespace rules {

bool CardInstance::IsUpgraded() const {
    return _isUpgraded || TempCardUpgrades::Contains(this);
}

std::string CardInstance::ToString() const {
    return base::Format("{0}({1}费)", DisplayNameWithUpgrade(), Cost());
}

int CardInstance::ResolveCost(const CardPlayContext& ctx) const {
    // The card's own rule sees the printed cost first; the marks are added to its result.
    return _data ? CombineCost(_data->ResolveCost(Cost(), ctx), CardCostDelta(*this, ctx)) : 0;
}

int CardInstance::CardCostDelta(const CardInstance& card, const CardPlayContext& ctx) {
    const auto buffs = ctx.CasterBuffs();
    return buffs ? buffs->GetCardCostDelta(&card) : 0;
}

int CardInstance::CombineCost(int resolvedCost, int costDelta) {
    // A cost of 1 with a delta of -3 gives 0. The saturating sum keeps extreme values from
    // wrapping round.
    return std::max(0, base::SaturatingAdd(resolvedCost, costDelta));
}

}  // namespace rules
