/*
 * Runs the turn cycle as a chain of direct calls: `EndTurn` fires the end hooks, then
 * `AdvanceTurn` begins the next living unit's turn or a new round. Hooks and event handlers run
 * inside that chain and may stop the battle or remove units, so `_turnsBegun` serves as the number
 * of the current turn. A step that finds the number changed knows that another turn has begun and
 * gives way. `_turnIndex` is the acting unit's place in `_turnOrder` and has to be kept in step
 * with each insertion and removal.
 */
#include "battle/fight/rounds_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_container.h"

namespace battle {

using engine::Ref;

namespace {

BattleState TurnStateOf(Faction faction) {
    return faction == Faction::Enemy ? BattleState::EnemyTurn : BattleState::PlayerTurn;
}

bool IsLivingOpponent(Ref<Combatant> unit, Faction faction) {
    return IsLiving(unit) && unit->Faction() != faction;
}

}  // namespace

bool RoundsManager::Contains(Ref<Combatant> unit) const {
    return Includes(_players, unit) || Includes(_enemies, unit);
}

bool RoundsManager::HasLaterActor(Faction faction) const {
    // The search starts behind the current place, so the acting unit does not count, nor does
    // anyone who died since the round began.
    for (int i = _turnIndex + 1; i < base::Count(_turnOrder); ++i) {
        if (IsLiving(_turnOrder[i]) && _turnOrder[i]->Faction() == faction) return true;
    }
    return false;
}

void RoundsManager::Initialize(CombatantList players, CombatantList enemies) {
    _players = std::move(players);
    _enemies = std::move(enemies);
    SortByTurnOrder(_players);
    SortByTurnOrder(_enemies);
}

void RoundsManager::StartBattle() {
    if (_state != BattleState::NotStarted) return;
    for (const Ref<Combatant>& unit : PlayersThenEnemies()) {
        // A combat-start hook may already decide the battle; the remaining units' hooks are then
        // skipped.
        if (unit && !IsBattleOver()) unit->Buffs()->TriggerCombatStart();
    }
    if (!IsBattleOver()) StartNewRound();
}

void RoundsManager::EndTurn() {
    if (IsBattleOver() || !_hasActiveTurn) return;
    const int turn = _turnsBegun;
    const Ref<Combatant> actor = _currentActor;
    if (actor) RunTurnEndHooks(actor);
    TurnEnded.Raise(actor);
    // A hook that removed the actor has begun the next turn already.
    if (turn != _turnsBegun) return;
    _hasActiveTurn = false;
    AdvanceTurn();
}

void RoundsManager::StopBattle(BattleState result) {
    if (!IsTerminal(result)) return;
    // The turn is cleared first, so handlers of `StateChanged` find no actor left.
    ClearTurn();
    SetState(result);
}

bool RoundsManager::AddCombatant(Ref<Combatant> unit, bool actThisRound) {
    if (!unit || Contains(unit)) return false;
    CombatantList& side = unit->IsEnemy() ? _enemies : _players;
    side.push_back(unit);
    SortByTurnOrder(side);
    if (actThisRound && _hasActiveTurn) JoinThisRound(unit);
    return true;
}

bool RoundsManager::RemoveCombatant(Ref<Combatant> unit) {
    if (std::erase(_players, unit) == 0 && std::erase(_enemies, unit) == 0) return false;
    // The unit has left its side list by now, so a new round started from in here cannot pick it
    // up again.
    LeaveTurnOrder(unit);
    return true;
}

void RoundsManager::VisitFields(engine::FieldVisitor& visit) {
    visit("energyPerTurn", energyPerTurn);
}

/// Once the outcome stands only the other outcome may replace it, or a decided battle would be fought on.
void RoundsManager::SetState(BattleState state) {
    if (state == _state) return;
    if (IsBattleOver() && !IsTerminal(state)) {
        base::LogWarning(
            "[回合] 拒绝把战斗状态从「{}」退回「{}」—— 终局已定，回合状态"
            "不许再改（否则「已判死但还在打」，见 SetState 的注释）。",
            _state, state);
        return;
    }
    _state = state;
    StateChanged.Raise(state);
}

void RoundsManager::StartNewRound() {
    _turnOrder = PlayersThenEnemies();
    // The order is fixed here for the whole round; units that die later stay in it and are passed
    // over when their turn comes.
    std::erase_if(_turnOrder, [](Ref<Combatant> unit) { return !IsLiving(unit); });
    if (_turnOrder.empty()) {
        ClearTurn();
        return;
    }
    _turnIndex = 0;
    const int turn = _turnsBegun;
    RoundStarted.Raise(++_roundNumber);
    // A handler that removed the first actor has begun the next one's turn already.
    if (turn == _turnsBegun && !_turnOrder.empty()) BeginTurn();
}

void RoundsManager::BeginTurn() {
    if (IsBattleOver()) return;
    const Ref<Combatant> actor = _turnOrder.at(_turnIndex);
    const int turn = ++_turnsBegun;
    _currentActor = actor;
    _hasActiveTurn = true;
    // Every step runs game code, which may decide the battle or remove the actor.
    const auto stillItsTurn = [&] { return _hasActiveTurn && turn == _turnsBegun; };

    // The state changes when the acting side does, so the opponents' hooks fire once for a run of
    // turns. With P1, P2, E1 the enemies' hooks fire as P1 begins and not again for P2.
    if (const Faction faction = actor->Faction(); _state != TurnStateOf(faction)) {
        SetState(TurnStateOf(faction));
        for (const Ref<Combatant>& unit : PlayersThenEnemies()) {
            if (stillItsTurn() && IsLivingOpponent(unit, faction)) unit->Buffs()->TriggerOtherTurnStart();
        }
    }
    // The old shield goes before the turn-start buffs run, so a shield they grant is not wiped.
    if (stillItsTurn()) actor->Health()->ClearShield();
    if (stillItsTurn()) actor->Buffs()->TriggerTurnStart();
    if (stillItsTurn()) DrawPhase.Raise(actor);
    if (stillItsTurn()) TurnStarted.Raise(actor);
}

void RoundsManager::RunTurnEndHooks(Ref<Combatant> actor) {
    const Faction faction = actor->Faction();
    actor->Buffs()->TriggerTurnEnd();
    // Counterpart of the start hooks: the opponents hear of the end after the side's last living
    // actor in this round.
    if (!IsLastActorOfFaction(faction)) return;
    for (const Ref<Combatant>& unit : PlayersThenEnemies()) {
        if (IsLivingOpponent(unit, faction)) unit->Buffs()->TriggerOtherTurnEnd();
    }
}

void RoundsManager::AdvanceTurn() {
    if (IsBattleOver()) return;
    for (int i = _turnIndex + 1; i < base::Count(_turnOrder); ++i) {
        if (!IsLiving(_turnOrder[i])) continue;
        _turnIndex = i;
        BeginTurn();
        return;
    }
    StartNewRound();
}

void RoundsManager::ClearTurn() {
    _currentActor = nullptr;
    _hasActiveTurn = false;
}

void RoundsManager::JoinThisRound(Ref<Combatant> unit) {
    if (_state != TurnStateOf(unit->Faction())) return;
    const auto isEnemy = [](Ref<Combatant> other) { return other && other->IsEnemy(); };
    // Players go in before the first enemy and enemies go to the end. In P1, P2, E1 with P1
    // acting, a new player takes place 2 and acts after P2.
    const auto place = unit->IsEnemy() ? _turnOrder.end() : std::ranges::find_if(_turnOrder, isEnemy);
    // A place at or before the acting unit would shift it away from `_turnIndex`, so the unit then
    // waits for the next round.
    if (place - _turnOrder.begin() > _turnIndex) _turnOrder.insert(place, unit);
}

void RoundsManager::LeaveTurnOrder(Ref<Combatant> unit) {
    const auto place = std::find(_turnOrder.begin(), _turnOrder.end(), unit);
    if (place == _turnOrder.end()) return;
    const auto index = place - _turnOrder.begin();
    const bool wasActing = index == _turnIndex;
    _turnOrder.erase(place);
    // Keeps the index right. In A, B, C with B acting at 1, removing A moves the index to 0, where
    // B now stands. Removing B also gives 0, and the advance then starts at 1 with C.
    if (index <= _turnIndex) --_turnIndex;
    if (!wasActing) return;
    ClearTurn();
    AdvanceTurn();
}

CombatantList RoundsManager::PlayersThenEnemies() const {
    // Callers walk this fresh copy, so hooks may add or remove units meanwhile.
    CombatantList units;
    units.reserve(_players.size() + _enemies.size());
    units.insert(units.end(), _players.begin(), _players.end());
    units.insert(units.end(), _enemies.begin(), _enemies.end());
    return units;
}

}  // namespace battle
