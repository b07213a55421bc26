#pragma once

#include <memory>
#include <optional>

#include "battle/fight/battle_flow.h"
#include "battle/fight/fight_log_file.h"
#include "battle/log/battle_log.h"

namespace battle {

/// Everything a fight writes down: its statistics, and, where it keeps them, its log, log file and digest. It only
/// watches, and never changes how the battle runs.
class FightRecorder {
public:
    static DamageContext BuildDamageContext(engine::Ref<Combatant> victim, int rawDamage);

    BattleFlow& Flow() { return _flow; }
    /// Null until `EnsureLog`.
    BattleLog* Log() const { return _log.get(); }
    /// Built when a logged battle ends.
    const std::optional<BattleDigest>& Digest() const { return _digest; }

    void EnsureLog(int capacity);
    /// Forgets what was recorded, and who is acting.
    void Reset();

    /// Records from now on what happens to the health of these units.
    void Watch(const CombatantList& units);
    void RecordBattleStart(int firstRound, const CombatantList& units);
    /// Needs a log.
    void BeginFileLog(int battleIndex, const Roster& roster);
    void RecordRoundStart(int round);
    void RecordTurnStart(engine::Ref<Combatant> actor);
    /// Settles the statistics and answers them.
    BattleResult RecordBattleEnd(BattleState outcome, const CombatantList& units);
    void EndFileLog() { _file.End(_digest); }

    /// Stops watching, closes the file and drops all records.
    void Release();

private:
    void HandleCombatantDamaged(engine::Ref<Combatant> unit, int rawDamage);
    void HandleCombatantHealed(engine::Ref<Combatant> unit, int amount);
    void HandleCombatantShieldChanged(engine::Ref<Combatant> unit);
    void HandleCombatantDied(engine::Ref<Combatant> unit);

    BattleFlow _flow;
    std::unique_ptr<BattleLog> _log;
    std::optional<BattleDigest> _digest;
    FightLogFile _file;
    std::vector<base::Subscription> _healthSubscriptions;
};

}  // namespace battle
