#pragma once

#include "base/event.h"
#include "battle/fight/battle_result.h"

namespace battle {

/// Follows one battle through its phases and keeps the counts that become its result.
class BattleFlow {
public:
    base::Event<BattlePhase> PhaseChanged;

    BattlePhase Phase() const { return _result.Phase; }
    bool IsOver() const { return Phase() == BattlePhase::Settling || Phase() == BattlePhase::Finished; }
    bool HasStarted() const { return _started; }

    void Begin();
    void SetPhase(BattlePhase next);
    /// Accepts one `Victory` or `Defeat`.
    bool Settle(BattleState outcome);
    /// Only after `Settle`.
    bool Finish();
    /// Raises no event.
    void Reset();

    void RecordRound(int round);
    void RecordTurnTaken() { ++_result.TurnsTaken; }
    void RecordCardPlayed() { ++_result.CardsPlayed; }
    /// Whatever hurts the player counts as taken, also when the player is its source. Ignored once the battle is over.
    void RecordDamage(bool attackerIsPlayer, bool victimIsPlayer, int healthDamage, int shieldAbsorbed);
    void RecordDeath(bool isPlayer) { ++(isPlayer ? _result.PlayerDeaths : _result.EnemyDeaths); }

    BattleResult BuildResult() const { return _result; }
    std::string ToString() const;

private:
    BattleResult _result;
    bool _started = false;
};

}  // namespace battle
