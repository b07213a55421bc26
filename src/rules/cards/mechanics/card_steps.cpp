#include "rules/cards/mechanics/card_steps.h"

#include "rules/buffs/damage_calculator.h"
#include "rules/cards/card_play_context.h"
#include "run/random/rng_source.h"

namespace rules {

int ResolveBlockIfAny(const CardPlayContext& ctx, int block) {
    return block > 0 ? DamageCalculator::ResolveBlock(block, ctx.CasterBuffs()) : 0;
}

void GainEnergyIfAny(const CardPlayContext& ctx, int energy) {
    if (energy > 0) ctx.GainEnergy(energy);
}

std::string WhyNoHandCard(const CardPlayContext& ctx, TargetMode targeting) {
    return targeting == TargetMode::HandCard && !ctx.HasHandCard() ? "需要先选一张要消耗的手牌。" : "";
}

std::optional<CyberPart> PickRandomPart(const std::vector<CyberPart>& parts) {
    if (parts.empty()) return std::nullopt;
    return parts.at(run::RngSource::PickIndex(run::RandomPurpose::Combat, base::Count(parts)));
}

}  // namespace rules
