#include "rules/buffs/damage_calculator.h"

#include "base/format.h"
#include "base/numbers.h"
#include "battle/units/health.h"
#include "rules/buffs/buff_container.h"

namespace rules {
namespace {

/// Each product is rounded to float on its own: 0.9 × 10 is 9 in float, but just under 9 when widened.
float Scale(int amount, int bonus, float multiplier) {
    return multiplier * static_cast<float>(base::SaturatingAdd(amount, bonus));
}

int FloorAtLeastZero(float amount) {
    return std::max(0, battle::Health::RoundAmount(amount));
}

std::string FactorText(float multiplier, std::string_view side) {
    const bool isNeutral = std::abs(1 - multiplier) < 0.000001f * std::max(std::abs(multiplier), 1.0f);
    return isNeutral ? "" : base::Format("×{}{}", base::Decimals(multiplier, 2), side);
}

}  // namespace

std::string DamageBreakdown::ToString() const {
    std::string text = std::to_string(Base);
    if (AttackerBonus != 0) text += base::Format("{:+}", AttackerBonus);
    text += FactorText(AttackerMultiplier, "(攻)");
    text += FactorText(DefenderMultiplier, "(防)");
    if (DefenderFlat != 0) text += base::Format("{:+}(平减)", -int64_t{DefenderFlat});
    return text + base::Format(" = {}", Final);
}

DamageBreakdown DamageCalculator::Compute(int baseDamage, Buffs attacker, Buffs defender) {
    DamageBreakdown hit{.Base = std::max(0, baseDamage)};
    if (attacker) {
        hit.AttackerBonus = attacker->GetDamageBonus();
        hit.AttackerMultiplier = attacker->GetOutgoingDamageMultiplier();
    }
    if (defender) {
        hit.DefenderMultiplier = defender->GetIncomingDamageMultiplier();
        hit.DefenderFlat = defender->GetIncomingDamageBonus();
    }
    const float outgoing = Scale(hit.Base, hit.AttackerBonus, hit.AttackerMultiplier);
    const int64_t floored = FloorAtLeastZero(outgoing * hit.DefenderMultiplier);
    hit.Final = std::max(0, base::SaturateToInt(floored - hit.DefenderFlat));
    return hit;
}

int DamageCalculator::ResolveDamage(int baseDamage, Buffs attacker, Buffs defender) {
    return Compute(baseDamage, attacker, defender).Final;
}

DamageBreakdown DamageCalculator::ExplainDamage(int baseDamage, Buffs attacker, Buffs defender) {
    return Compute(baseDamage, attacker, defender);
}

battle::DamagePreview DamageCalculator::PreviewDamage(int baseDamage, Buffs attacker,
                                                      engine::Ref<battle::Health> defenderHealth, Buffs defenderBuffs) {
    if (!defenderHealth) return {};
    return defenderHealth->PreviewDamage(static_cast<float>(ResolveDamage(baseDamage, attacker, defenderBuffs)));
}

int DamageCalculator::ResolveBlock(int baseBlock, Buffs owner) {
    const int bonus = owner ? owner->GetBlockBonus() : 0;
    const float multiplier = owner ? owner->GetOutgoingBlockMultiplier() : 1;
    return FloorAtLeastZero(Scale(baseBlock, bonus, multiplier));
}

int DamageCalculator::MultiHitTotal(int perHitValue, int hitCount) {
    return base::SaturatingMultiply(perHitValue, std::max(1, hitCount));
}

}  // namespace rules
