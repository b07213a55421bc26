/*
 * Turns health events and the fight's turn calls into statistics and, once a log exists, into log
 * entries. `Watch` binds each unit's health events to the handlers here, which feed `_flow`,
 * `_log` or both; with no log the statistics still run and the log entries are skipped silently.
 * So `EnsureLog` has to come before any call whose entry is wanted. `RecordBattleEnd` builds the
 * digest that `EndFileLog` later hands to the file.
 */
#include "battle/fight/fight_recorder.h"

#include "battle/log/battle_log_scope.h"
#include "battle/units/health.h"

namespace battle {

using engine::Ref;

DamageContext FightRecorder::BuildDamageContext(Ref<Combatant> victim, int rawDamage) {
    const Ref<Health> health = victim ? victim->Health() : nullptr;
    if (!health) return {.RawDamage = rawDamage};
    // The split is whatever the health last noted, so it belongs to this hit only while that hit
    // is being handled.
    return {rawDamage, health->LastShieldAbsorbed(), health->LastHealthDamage()};
}

void FightRecorder::EnsureLog(int capacity) {
    // The capacity counts on the call that creates the log; an existing log keeps its own.
    if (!_log) _log = std::make_unique<BattleLog>(capacity);
}

void FightRecorder::Reset() {
    BattleLogScope::Reset();
    _flow.Reset();
    _digest.reset();
    if (_log) _log->Clear();
}

void FightRecorder::Watch(const CombatantList& units) {
    // Dropping the old tokens first makes a second call replace the watched units instead of
    // recording them twice.
    _healthSubscriptions.clear();
    const auto keep = [this](base::Subscription token) { _healthSubscriptions.push_back(std::move(token)); };
    for (const Ref<Combatant>& unit : units) {
        const Ref<Health> health = unit->Health();
        if (!health) continue;
        keep(health->Damaged.Subscribe([this, unit](int rawDamage) { HandleCombatantDamaged(unit, rawDamage); }));
        keep(health->Healed.Subscribe([this, unit](int amount) { HandleCombatantHealed(unit, amount); }));
        keep(health->ShieldChanged.Subscribe([this, unit](int, int) { HandleCombatantShieldChanged(unit); }));
        keep(health->Died.Subscribe([this, unit] { HandleCombatantDied(unit); }));
    }
}

void FightRecorder::RecordBattleStart(int firstRound, const CombatantList& units) {
    if (_log) _log->LogBattleStart(firstRound, units);
}

void FightRecorder::BeginFileLog(int battleIndex, const Roster& roster) {
    if (_log) _file.Begin(battleIndex, roster, *_log);
}

void FightRecorder::RecordRoundStart(int round) {
    _flow.RecordRound(round);
    if (_log) _log->LogRoundStart(round);
}

void FightRecorder::RecordTurnStart(Ref<Combatant> actor) {
    _flow.RecordTurnTaken();
    if (_log) _log->LogTurnStart(actor);
}

BattleResult FightRecorder::RecordBattleEnd(BattleState outcome, const CombatantList& units) {
    _flow.Settle(outcome);
    _flow.Finish();
    const BattleResult result = _flow.BuildResult();
    if (_log) {
        _log->LogBattleEnd(result);
        _digest = _log->BuildDigest(result, units);
    }
    return result;
}

void FightRecorder::Release() {
    _healthSubscriptions.clear();
    // The file is ended while the digest it is handed and the log it was begun with still exist.
    EndFileLog();
    _flow.Reset();
    _log.reset();
    _digest.reset();
}

void FightRecorder::HandleCombatantDamaged(Ref<Combatant> unit, int rawDamage) {
    if (!unit) return;
    const DamageContext hit = BuildDamageContext(unit, rawDamage);
    const Ref<Combatant> attacker = BattleLogScope::CurrentAttacker();
    if (_log) _log->LogDamage(attacker, unit, hit);
    // A hit with no current attacker counts as not dealt by a player.
    _flow.RecordDamage(attacker && attacker->IsPlayer(), unit->IsPlayer(), hit.HealthDamage, hit.ShieldAbsorbed);
}

void FightRecorder::HandleCombatantHealed(Ref<Combatant> unit, int amount) {
    if (_log) _log->LogHeal(unit ? unit : BattleLogScope::CurrentHealTarget(), amount);
}

void FightRecorder::HandleCombatantShieldChanged(Ref<Combatant> unit) {
    // Unless this change is a grant, the last gain reads 0, which the log passes over.
    if (_log && unit) _log->LogShieldGained(unit, unit->Health()->LastShieldGained());
}

void FightRecorder::HandleCombatantDied(Ref<Combatant> unit) {
    if (!unit) return;
    _flow.RecordDeath(unit->IsPlayer());
    if (_log) _log->LogDeath(unit);
}

}  // namespace battle
