#pragma once

#include <string>

#include "battle/fight/battle_result.h"

namespace battle {

/// The answer to a `BattleRequest`.
struct BattleOutcome {
    bool Started = false;
    BattleState State = BattleState::NotStarted;
    BattleResult Result{};
    bool HasResult = false;
    /// In real time, from building the battle to its end.
    float DurationSeconds = 0;
    /// Why it did not start.
    std::string FailureReason;

    static BattleOutcome NotStarted(std::string reason);
    static BattleOutcome Finished(BattleState state, const BattleResult& result, float seconds);
    static BattleOutcome FinishedWithoutResult(BattleState state, float seconds);

    bool IsVictory() const { return Started && State == BattleState::Victory; }
    bool IsDefeat() const { return Started && State == BattleState::Defeat; }
    std::string Describe() const;
};

}  // namespace battle
