/*
 * Plans attacks and blocks by running the base number through the buffs in force at planning, and
 * stores that base beside the result so that the intent can be worked out again later.
 */
#include "battle/enemies/intent_planner.h"

#include "battle/units/combatant.h"
#include "rules/buffs/damage_calculator.h"

namespace battle {

EnemyIntent::Buffs BuffsOf(engine::Ref<Combatant> unit) {
    return unit ? unit->Buffs() : nullptr;
}

EnemyIntent PlanAttack(engine::Ref<Combatant> self, engine::Ref<Combatant> player, int baseDamage, int hitCount) {
    const int perHit = rules::DamageCalculator::ResolveDamage(baseDamage, BuffsOf(self), BuffsOf(player));
    return EnemyIntent::Attack(perHit, hitCount, baseDamage);
}

EnemyIntent PlanBlock(engine::Ref<Combatant> self, int baseBlock) {
    return EnemyIntent::Block(rules::DamageCalculator::ResolveBlock(baseBlock, BuffsOf(self)), baseBlock);
}

}  // namespace battle
