#pragma once

#include "battle/enemies/enemy_intent.h"

namespace battle {

class Combatant;

/// Carries out single actions for one enemy. Each answers the unit it acted upon, or nothing when it was called off:
/// for want of a target, or, with a warning, for want of an asset.
class EnemyActions {
public:
    using Unit = engine::Ref<Combatant>;

    EnemyActions(Unit self, bool logDecisions) : _self(self), _logDecisions(logDecisions) {}

    struct AttackResult {
        Unit target;
        /// The target survived and lost no health.
        bool fullyBlocked = false;
    };

    AttackResult Attack(const EnemyIntent& intent, Unit target) const;
    Unit Block(const EnemyIntent& intent) const;
    Unit Debuff(const EnemyIntent& intent, Unit target) const;
    Unit SelfBuff(const EnemyIntent& intent) const;
    Unit ShuffleStatusCard(const EnemyIntent& intent, Unit target) const;
    Unit LimitPlayerCards(const EnemyIntent& intent, Unit target) const;
    Unit RemoveSelfBuff(const EnemyIntent& intent) const;
    /// Spends one stack of the buff that keeps the enemy from acting.
    void SkipTurn() const;
    void TryStunSelf(const rules::BuffData& stunBuff, int turns) const;

private:
    /// Answers the health that the target lost.
    int Strike(Unit target, int perHit, int hitCount) const;
    /// `missing` and `refused` name the action in its two warnings.
    Unit ApplyBuff(const EnemyIntent& intent, Unit target, std::string_view missing, std::string_view refused) const;
    void Note(std::string_view message) const;
    void Warn(std::string_view message) const;

    Unit _self;
    bool _logDecisions;
};

}  // namespace battle
