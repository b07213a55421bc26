#pragma once

#include <memory>

#include "base/event.h"
#include "battle/enemies/move_set_planner.h"
#include "battle/enemies/simple_planner.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace battle {

class FightManager;

/// Has an enemy's intent planned before the player's turn, and carries it out on the enemy's own.
class EnemyBrain final : public engine::Component, public engine::OnePerNode<EnemyBrain> {
public:
    /// Plans while no other planner is set.
    SimpleEnemyIntentPlanner simplePlanner;
    bool logDecisions = false;

    base::Event<engine::Ref<EnemyBrain>, const EnemyIntent&> IntentPlanned;
    base::Event<engine::Ref<EnemyBrain>, const EnemyIntent&> IntentExecuted;

    engine::Ref<Combatant> Self() const { return _self; }
    /// An empty reference changes nothing.
    void Bind(engine::Ref<FightManager> fight);

    /// The planner is not owned and must outlive its use here; null returns to `simplePlanner`.
    void SetPlanner(IEnemyIntentPlanner* planner);
    /// False, with nothing changed, for a missing or empty set.
    bool SetMoveSet(const EnemyMoveSet* set);
    /// Null unless the active planner plays a move set.
    const EnemyMoveSet* MoveSet() const;
    SimpleEnemyIntentPlanner& SimplePlanner() { return simplePlanner; }
    /// From now on, an attack that takes no health from a surviving target gives the enemy this buff.
    void SetFullyBlockedStun(const rules::BuffData* stunBuff, int turns);

    /// It stays after it has been carried out, until the next planning.
    const EnemyIntent& CurrentIntent() const { return _currentIntent; }
    bool HasIntent() const { return !_currentIntent.IsEmpty(); }
    /// The first action's number under the buffs in force now.
    int ResolveCurrentValue(engine::Ref<Combatant> player) const;
    std::string DescribeCurrentTurn(engine::Ref<Combatant> player) const;

    EnemyIntent PlanIntent(int roundNumber);
    /// Raises `IntentPlanned`.
    void AnnounceIntent();
    /// Carries out every action of the current intent, and answers the first unit that one acted upon.
    engine::Ref<Combatant> ExecuteIntent(engine::Ref<Combatant> player);
    /// The unit acted upon; empty when the action came to nothing.
    engine::Ref<Combatant> ExecuteOne(const EnemyIntent& intent, engine::Ref<Combatant> player);

    static std::string Describe(const EnemyIntent& intent);
    static std::string DescribeAttackResult(std::string_view targetName, int perHit, int plannedHits, int landedHits);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void AddCompanions(engine::Node& node) override;
    void OnWake() override;
    void OnEnable() override;

    void FindFight();
    EnemyIntent Decide(int roundNumber);
    engine::Ref<Combatant> PickPlayerTarget();
    engine::Ref<Combatant> ResolveAliveTarget(engine::Ref<Combatant> preferred) const;

    const rules::BuffData* _fullyBlockedStunBuff = nullptr;
    int _fullyBlockedStunTurns = 1;
    engine::Ref<Combatant> _self;
    engine::Ref<FightManager> _fight;
    IEnemyIntentPlanner* _planner = &simplePlanner;
    std::unique_ptr<MoveSetIntentPlanner> _moveSetPlanner;
    EnemyIntent _currentIntent;
};

}  // namespace battle
