/*
 * Guards small card steps so that they do nothing when the amount is not above zero or the
 * targeting does not apply.
 */
#include "rules/cards/mechanics/card_steps.h"

#include "rules/buffs/damage_calculator.h"
#include "rules/cards/card_play_context.h"

namespace rules {

int ResolveBlockIfAny(const CardPlayContext& ctx, int block) {
    // A negative block also gives 0, without asking the buffs.
    return block > 0 ? DamageCalculator::ResolveBlock(block, ctx.CasterBuffs()) : 0;
}

void GainEnergyIfAny(const CardPlayContext& ctx, int energy) {
    if (energy > 0) ctx.GainEnergy(energy);
}

std::string WhyNoHandCard(const CardPlayContext& ctx, TargetMode targeting) {
    return targeting == TargetMode::HandCard && !ctx.HasHandCard() ? "需要先选一张要消耗的手牌。" : "";
}

}  // namespace rules
