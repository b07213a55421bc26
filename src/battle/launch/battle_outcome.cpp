/*
 * Builds the three kinds of answer to a battle request and turns them into log text. Fields that a
 * factory leaves out keep their defaults, so a refusal still reads as `NotStarted`, without a
 * result and with a duration of 0.
 */
#include "battle/launch/battle_outcome.h"

#include "base/format.h"

namespace battle {

BattleOutcome BattleOutcome::NotStarted(std::string reason) {
    return {.FailureReason = std::move(reason)};
}

BattleOutcome BattleOutcome::Finished(BattleState state, const BattleResult& result, float seconds) {
    return {.Started = true, .State = state, .Result = result, .HasResult = true, .DurationSeconds = seconds};
}

// `HasResult` stays false, which makes `Describe` leave out the counts.
BattleOutcome BattleOutcome::FinishedWithoutResult(BattleState state, float seconds) {
    return {.Started = true, .State = state, .DurationSeconds = seconds};
}

std::string BattleOutcome::Describe() const {
    if (!Started) return "未开战（" + FailureReason + "）";
    std::string text = base::Format("{}　用时={}s", State, base::Decimals(DurationSeconds, 2));
    if (HasResult) {
        text += base::Format("　轮数={} 出牌={} 造成={} 承受={}", Result.Rounds, Result.CardsPlayed,
                             Result.TotalDamageDealt, Result.TotalDamageTaken);
    }
    return text;
}

}  // namespace battle
