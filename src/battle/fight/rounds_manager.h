#pragma once

#include "base/event.h"
#include "battle/fight/battle_state.h"
#include "battle/units/combatant.h"
#include "engine/scene/one_per_node.h"

namespace battle {

/// The rounds engine: builds each round's turn order and begins and ends turns, firing the buff hooks of the turn
/// cycle. It decides no outcome; the fight stops it. Its lists change under any call that runs a turn, so walk a copy.
class RoundsManager final : public engine::Component, public engine::OnePerNode<RoundsManager> {
public:
    /// Only kept here; the deck reads it.
    int energyPerTurn = 3;

    base::Event<BattleState> StateChanged;
    base::Event<int> RoundStarted;
    base::Event<engine::Ref<Combatant>> TurnStarted;
    base::Event<engine::Ref<Combatant>> TurnEnded;
    /// After the actor's turn-start hooks and just before `TurnStarted`.
    base::Event<engine::Ref<Combatant>> DrawPhase;

    static int CompareByOrder(engine::Ref<Combatant> a, engine::Ref<Combatant> b) {
        return Combatant::CompareByTurnOrder(a, b);
    }
    static constexpr bool IsTerminal(BattleState state) { return battle::IsTerminal(state); }

    BattleState State() const { return _state; }
    /// 1 during the first round.
    int RoundNumber() const { return _roundNumber; }
    engine::Ref<Combatant> CurrentActor() const { return _currentActor; }
    bool HasActiveTurn() const { return _hasActiveTurn; }
    bool IsPlayerTurn() const { return _state == BattleState::PlayerTurn; }
    bool IsEnemyTurn() const { return _state == BattleState::EnemyTurn; }
    bool IsBattleOver() const { return IsTerminal(_state); }
    int EnergyPerTurn() const { return std::max(0, energyPerTurn); }

    /// The dead stay in these two.
    const CombatantList& Players() const { return _players; }
    const CombatantList& Enemies() const { return _enemies; }
    /// Those who were alive when the round began.
    const CombatantList& TurnOrder() const { return _turnOrder; }
    bool Contains(engine::Ref<Combatant> unit) const;
    /// Whether a living unit of this faction has its turn later in this round.
    bool HasLaterActor(Faction faction) const;

    void Initialize(CombatantList players, CombatantList enemies);
    /// Runs the combat-start hooks and begins the first turn.
    void StartBattle();
    /// Ends the current turn and begins the next before it returns.
    void EndTurn();
    /// Takes `Victory` or `Defeat` and ignores anything else.
    void StopBattle(BattleState result);

    /// With `actThisRound` the unit still gets a turn in this round, provided its side is acting now.
    bool AddCombatant(engine::Ref<Combatant> unit, bool actThisRound);
    /// When the unit was acting, the next turn begins at once.
    bool RemoveCombatant(engine::Ref<Combatant> unit);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void SetState(BattleState state);
    void StartNewRound();
    void BeginTurn();
    void RunTurnEndHooks(engine::Ref<Combatant> actor);
    void AdvanceTurn();
    void ClearTurn();
    void JoinThisRound(engine::Ref<Combatant> unit);
    void LeaveTurnOrder(engine::Ref<Combatant> unit);
    bool IsLastActorOfFaction(Faction faction) const { return !HasLaterActor(faction); }
    CombatantList PlayersThenEnemies() const;

    CombatantList _players;
    CombatantList _enemies;
    CombatantList _turnOrder;
    int _turnIndex = 0;
    int _turnsBegun = 0;
    bool _hasActiveTurn = false;
    BattleState _state = BattleState::NotStarted;
    int _roundNumber = 0;
    engine::Ref<Combatant> _currentActor;
};

}  // namespace battle
