/*
 * Plans an enemy's turn from a single random roll. The chances lie end to end from 0, attack
 * first, then block, then debuff, and a roll beyond them falls back to the attack. Attack and
 * block both add the same round bonus to their base number.
 */
#include "battle/enemies/simple_planner.h"

#include "base/numbers.h"
#include "battle/units/combatant.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_data.h"
#include "run/random/rng_source.h"

namespace battle {

EnemyIntent SimpleEnemyIntentPlanner::PlanNext(engine::Ref<Combatant> self, engine::Ref<Combatant> player,
                                               int roundNumber) {
    if (!IsLiving(self)) return EnemyIntent::None();

    // One draw whatever comes of it, so that this enemy's choice never shifts the draws of the next.
    const float roll = NextFloat();
    const bool playerAlive = IsLiving(player);
    const float blockBound = attackChance + blockChance;

    // With the default chances of 0.8 and 0.2, a roll of 0.5 attacks and one of 0.9 blocks, which
    // leaves the debuff no share.
    if (playerAlive && roll < attackChance) return BuildAttack(self, player, roundNumber);
    // Without a living player the block is chosen whatever the roll.
    if (!playerAlive || roll < blockBound) return BuildBlock(self, roundNumber);
    if (debuffBuff && roll < blockBound + debuffChance) {
        return EnemyIntent::Debuff(debuffBuff, debuffStacks, debuffDuration);
    }
    return BuildAttack(self, player, roundNumber);
}

int SimpleEnemyIntentPlanner::DamageScalingBonus(int roundNumber) const {
    // A step of 0 or less turns the growth off, which also keeps the division below from dividing
    // by zero.
    if (!roundScalingEnabled || roundsPerDamageStep <= 0) return 0;
    // With a step of 3, rounds 1 to 3 add 0, round 4 adds 1 and round 16 reaches the default cap
    // of 5.
    const int bonus = (std::max(1, roundNumber) - 1) / roundsPerDamageStep;
    return maxDamageBonus > 0 ? std::min(bonus, maxDamageBonus) : bonus;
}

float SimpleEnemyIntentPlanner::NextFloat() {
    return run::RngSource::Value01(run::RandomPurpose::Combat);
}

EnemyIntent SimpleEnemyIntentPlanner::BuildAttack(engine::Ref<Combatant> self, engine::Ref<Combatant> player,
                                                  int roundNumber) const {
    return PlanAttack(self, player, base::SaturatingAdd(baseDamage, DamageScalingBonus(roundNumber)));
}

EnemyIntent SimpleEnemyIntentPlanner::BuildBlock(engine::Ref<Combatant> self, int roundNumber) const {
    return PlanBlock(self, base::SaturatingAdd(baseBlock, DamageScalingBonus(roundNumber)));
}

void SimpleEnemyIntentPlanner::VisitFields(engine::FieldVisitor& visit) {
    visit("attackChance", attackChance);
    visit("blockChance", blockChance);
    visit("baseDamage", baseDamage);
    visit("baseBlock", baseBlock);
    visit("roundScalingEnabled", roundScalingEnabled);
    visit("roundsPerDamageStep", roundsPerDamageStep);
    visit("maxDamageBonus", maxDamageBonus);
    visit("debuffBuff", debuffBuff);
    visit("debuffChance", debuffChance);
    visit("debuffStacks", debuffStacks);
    visit("debuffDuration", debuffDuration);
}

}  // namespace battle
