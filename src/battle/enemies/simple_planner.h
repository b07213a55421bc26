#pragma once

#include "battle/enemies/intent_planner.h"

namespace battle {

/// Attacks, blocks or debuffs by one random draw a round. Its numbers grow with the rounds, so no battle stalls.
class SimpleEnemyIntentPlanner final : public IEnemyIntentPlanner {
public:
    float attackChance = 0.8f;
    /// Taken from what the attack leaves.
    float blockChance = 0.2f;
    int baseDamage = 6;
    int baseBlock = 5;
    bool roundScalingEnabled = true;
    int roundsPerDamageStep = 3;
    /// 0 lets the numbers grow without end.
    int maxDamageBonus = 5;
    const rules::BuffData* debuffBuff = nullptr;
    /// Taken from what attack and block leave.
    float debuffChance = 0;
    int debuffStacks = 1;
    int debuffDuration = 0;

    EnemyIntent PlanNext(engine::Ref<Combatant> self, engine::Ref<Combatant> player, int roundNumber) override;
    /// What attack and block have grown by in this round.
    int DamageScalingBonus(int roundNumber) const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    static float NextFloat();
    EnemyIntent BuildAttack(engine::Ref<Combatant> self, engine::Ref<Combatant> player, int roundNumber) const;
    EnemyIntent BuildBlock(engine::Ref<Combatant> self, int roundNumber) const;
};

}  // namespace battle
