#pragma once

#include <string>

#include "battle/fight/battle_state.h"

namespace battle {

BASE_ENUM(BattlePhase, Preparing, Fighting, Settling, Finished);

/// A battle's statistics. Damage is counted from the player's side, in health lost.
struct BattleResult {
    BattleState Outcome = BattleState::NotStarted;
    BattlePhase Phase = BattlePhase::Preparing;
    int Rounds = 0;
    int TurnsTaken = 0;
    int TotalDamageDealt = 0;
    int TotalDamageTaken = 0;
    int CardsPlayed = 0;
    int PlayerDeaths = 0;
    int EnemyDeaths = 0;

    bool IsVictory() const { return Outcome == BattleState::Victory; }
    bool IsDefeat() const { return Outcome == BattleState::Defeat; }
    bool HasOutcome() const { return IsTerminal(Outcome); }
    /// One line.
    std::string ToString() const;

    bool operator==(const BattleResult&) const = default;
};

}  // namespace battle
