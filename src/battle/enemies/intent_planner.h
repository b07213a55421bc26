#pragma once

#include "battle/enemies/enemy_intent.h"
#include "engine/assets/authored.h"

namespace battle {

class Combatant;

/// Decides what an enemy does in a round. All enemies of one asset share a planner, so it keeps nothing per enemy.
class IEnemyIntentPlanner : public engine::Authored {
public:
    /// `player` is the first living unit of the player's side, if there is one. Rounds count from 1.
    virtual EnemyIntent PlanNext(engine::Ref<Combatant> self, engine::Ref<Combatant> player, int roundNumber) = 0;
    virtual std::string ToString() const { return ClassName(); }
};

/// Empty for a missing unit.
EnemyIntent::Buffs BuffsOf(engine::Ref<Combatant> unit);

/// An attack whose planned number has gone through both units' buffs.
EnemyIntent PlanAttack(engine::Ref<Combatant> self, engine::Ref<Combatant> player, int baseDamage, int hitCount = 1);
/// A block whose planned number has gone through the enemy's buffs.
EnemyIntent PlanBlock(engine::Ref<Combatant> self, int baseBlock);

}  // namespace battle
