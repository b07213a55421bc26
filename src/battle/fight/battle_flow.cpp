/*
 * Moves a battle from `Preparing` through `Fighting` and `Settling` to `Finished`, and keeps the
 * phase inside the result it is building. `Settle` takes the first verdict and thereby freezes the
 * damage totals; `Finish` then closes the battle. `Begin` does not look at the present phase, so
 * calling it after `Settle` would reopen the battle.
 */
#include "battle/fight/battle_flow.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/scope.h"

namespace battle {

void BattleFlow::Begin() {
    if (!base::FirstTime(_started)) {
        base::LogWarning("[BattleFlow] Begin 被重复调用，已忽略。");
        return;
    }
    SetPhase(BattlePhase::Fighting);
}

void BattleFlow::SetPhase(BattlePhase next) {
    // The new phase is stored before the event, so handlers already read it; setting the same
    // phase again raises nothing.
    if (std::exchange(_result.Phase, next) != next) PhaseChanged.Raise(next);
}

bool BattleFlow::Settle(BattleState outcome) {
    if (IsOver()) return false;
    if (!IsTerminal(outcome)) {
        base::LogError("[BattleFlow] Settle 收到了非法结果 {}。只接受 Victory 或 Defeat。", outcome);
        return false;
    }
    // Set ahead of the phase, so that handlers of `Settling` find the outcome in place.
    _result.Outcome = outcome;
    SetPhase(BattlePhase::Settling);
    return true;
}

bool BattleFlow::Finish() {
    if (Phase() == BattlePhase::Finished) return false;
    if (Phase() != BattlePhase::Settling) {
        base::LogWarning("[BattleFlow] 还没结算就调用了 Finish，已忽略。请先 Settle。");
        return false;
    }
    SetPhase(BattlePhase::Finished);
    return true;
}

void BattleFlow::Reset() {
    _result = {};
    _started = false;
}

void BattleFlow::RecordRound(int round) {
    // Keeps the highest round seen, so a repeated or lower number changes nothing.
    _result.Rounds = std::max(_result.Rounds, round);
}

void BattleFlow::RecordDamage(bool attackerIsPlayer, bool victimIsPlayer, int healthDamage, int /*shieldAbsorbed*/) {
    // A hit with no player on either end is left out of both totals.
    if (IsOver() || !(attackerIsPlayer || victimIsPlayer)) return;
    int& total = victimIsPlayer ? _result.TotalDamageTaken : _result.TotalDamageDealt;
    total = base::SaturatingAdd(total, healthDamage);
}

std::string BattleFlow::ToString() const {
    return base::Format("BattleFlow(阶段 {}, 结果 {}, {} 回合, {} 次行动, {} 张牌, 出伤 {}, 承伤 {})", _result.Phase,
                        _result.Outcome, _result.Rounds, _result.TurnsTaken, _result.CardsPlayed,
                        _result.TotalDamageDealt, _result.TotalDamageTaken);
}

}  // namespace battle
