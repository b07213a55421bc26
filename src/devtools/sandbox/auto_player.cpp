/*
 * Drives a battle as a coroutine without a human. AutoPlayRoutine repeats one step: wait until the
 * fight expects a turn to end, then play the player's hand or wait out the enemy's turn. Every
 * wait gives control back to the engine, and the battle may end or vanish meanwhile, so the code
 * asks IsOver or IsGone again before it touches the fight or the deck. `_waitTimedOut` carries a
 * timeout from the inner routine to the main loop.
 */
#include "devtools/sandbox/auto_player.h"

#include "base/log.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/units/health.h"
#include "engine/clock.h"
#include "engine/scene/node.h"
#include "rules/cards/card_instance.h"

namespace devtools {

using base::LogError;
using base::LogInfo;
using battle::Combatant;
using engine::Ref;
using engine::Routine;

Routine AutoPlayer::AutoPlayRoutine() {
    for (int step = 1; step <= MaxSteps && !IsOver(); ++step) {
        co_await WaitUntilActionable();
        // A battle that has ended but still exists passes this check, and the loop condition stops
        // it after this step.
        if (_waitTimedOut || IsGone()) co_return;
        LogStep(step);
        if (_fight->IsWaitingForPlayer()) {
            co_await PlayPlayerTurn();
        } else {
            co_await WaitForEnemyTurn();
        }
    }
    // Tells a normal end from a loop that ran out of steps; only the latter is an error.
    if (IsOver()) co_return;
    LogError(
        "[CombatPlayground] 自动演示达到 {} 步上限，已中止。正常一局战斗不会超过这个步数 —— 出现它说明有回合没有被正确推进。",
        MaxSteps);
}

Routine AutoPlayer::WaitUntilActionable() {
    // Ends for the player's turn as well as for others, since the fight waits for an end of turn
    // in both. The caller then asks whose turn it is.
    for (float waited = 0; !IsOver() && !_fight->IsWaitingForEndTurn();) {
        waited += engine::Clock::RealDelta();
        if (waited > _options.actionTimeout) {
            LogError("[CombatPlayground] 等待战斗推进超时（{} 秒）。阶段={} 状态={} 等待结束回合={}",
                     _options.actionTimeout, _fight->Phase(), _fight->State(), _fight->IsWaitingForEndTurn());
            _waitTimedOut = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

Routine AutoPlayer::PlayPlayerTurn() {
    LogTurnStart();
    int played = 0;
    int index = _deck->HandCount() - 1;
    // The index moves down whether or not a card was played, so a refused card is passed over
    // once. The limit on tries bounds the turn even if cards keep changing the hand.
    for (int tries = 0; tries < MaxTriesPerTurn && index >= 0 && !IsOver(); ++tries) {
        // A played card may take others out of the hand. With the index at 3 and only 2 cards
        // left, it goes back to 1, the new last card, at the cost of one try.
        if (index >= _deck->HandCount()) {
            index = _deck->HandCount() - 1;
        } else if (TryPlay(_deck->Hand()[static_cast<size_t>(index--)])) {
            ++played;
            co_await Pause();
        }
    }
    // LogTurnEnd reads both managers, so it may run after a finished battle but not after one that
    // was cleared away.
    if (IsGone()) co_return;
    LogTurnEnd(played);
    if (IsOver()) co_return;
    co_await Pause();
    // Asked again because the battle can end during the pause.
    if (!IsOver()) _deck->EndPlayerTurn();
}

Routine AutoPlayer::WaitForEnemyTurn() {
    for (float waited = 0; IsEnemyActing();) {
        waited += engine::Clock::RealDelta();
        if (waited > _options.actionTimeout) {
            ReportEnemyTimeout();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

Routine AutoPlayer::Pause() const {
    if (_options.stepDelay > 0) co_await engine::RealSeconds{_options.stepDelay};
}

// Takes the card by value, since playing it can change the hand from which the pointer came, and
// the log still needs it afterwards.
bool AutoPlayer::TryPlay(rules::CardPtr card) {
    const Ref<engine::Node> target = PickTarget(card);
    // CanPlayCard comes first, so PlayCard is called only for a card that passed. PlayCard may
    // still refuse, and that counts as not played.
    if (!_deck->CanPlayCard(card, target) || !_deck->PlayCard(card, target)) return false;
    if (_options.logTurns) {
        LogInfo("[CombatPlayground]   出牌「{}」→ {}  剩余能量 {}  手牌 {}", card->DisplayName(),
                target ? target->Name() : "自己", _deck->Energy(), _deck->HandCount());
    }
    return true;
}

Ref<engine::Node> AutoPlayer::PickTarget(const rules::CardPtr& card) const {
    if (!card || !card->RequiresTarget()) return {};
    Ref<Combatant> weakest;
    for (const Ref<Combatant>& enemy : _fight->Enemies()) {
        if (!IsLiving(enemy) || !enemy->Health()) continue;
        // The strict comparison keeps the earlier enemy on a tie: with healths 12, 7 and 7 the
        // second is chosen.
        if (!weakest || enemy->Health()->CurrentHealth() < weakest->Health()->CurrentHealth()) weakest = enemy;
    }
    return weakest ? &weakest->Owner() : nullptr;
}

bool AutoPlayer::IsOver() const {
    // The check for a missing battle must stand first, because the second half dereferences the
    // fight.
    return IsGone() || _fight->IsBattleOver();
}

bool AutoPlayer::IsEnemyActing() const {
    // What is left after these checks is a fight waiting for the end of a turn that isn't the
    // player's; the current actor must then be an enemy.
    if (IsOver() || !_fight->IsWaitingForEndTurn() || _fight->IsWaitingForPlayer()) return false;
    const Ref<Combatant> actor = _fight->Rounds() ? _fight->Rounds()->CurrentActor() : nullptr;
    return actor && actor->IsEnemy();
}

std::string AutoPlayer::DescribeActor(Ref<battle::RoundsManager> rounds) {
    if (!rounds) return "(没有回合管理器)";
    const Ref<Combatant> actor = rounds->CurrentActor();
    if (!actor) return "(没有当前行动者)";
    return base::Format("{}({},{})", actor->Name(), actor->IsPlayer() ? "玩家" : "敌人",
                        actor->IsAlive() ? "存活" : "已阵亡");
}

void AutoPlayer::LogStep(int step) const {
    if (!_options.logTurns) return;
    LogInfo("[CombatPlayground] 主循环#{}：回合={} 阶段={} 状态={} 等玩家={} 等结束回合={} 当前行动者={}", step,
            _fight->RoundNumber(), _fight->Phase(), _fight->State(), _fight->IsWaitingForPlayer(),
            _fight->IsWaitingForEndTurn(), DescribeActor(_fight->Rounds()));
}

void AutoPlayer::LogTurnStart() const {
    if (!_options.logTurns) return;
    LogInfo("[CombatPlayground] --- 第 {} 轮 · 玩家回合 ---  能量 {}/{}  手牌 {}  抽牌堆 {}  弃牌堆 {}",
            _fight->RoundNumber(), _deck->Energy(), _deck->MaxEnergy(), _deck->HandCount(), _deck->DrawPileCount(),
            _deck->DiscardPileCount());
}

void AutoPlayer::LogTurnEnd(int played) const {
    if (!_options.logTurns) return;
    LogInfo("[CombatPlayground] 玩家回合结束：出了 {} 张牌，剩余能量 {}，手牌 {} 张。  战斗状态={} 正在等结束回合={}",
            played, _deck->Energy(), _deck->HandCount(), _fight->State(), _fight->IsWaitingForEndTurn());
    // Only for a turn in which nothing was played though cards were left: shows cost, energy and
    // target need of the last card, to explain the refusal.
    if (played > 0 || _deck->Hand().empty()) return;
    const rules::CardPtr last = _deck->Hand().back();
    LogInfo("[CombatPlayground]   末张手牌「{}」费用={} 当前能量={} 需要目标={} CanPlay={}", last->DisplayName(),
            last->Cost(), _deck->Energy(), last->RequiresTarget(), _deck->CanPlayCard(last, PickTarget(last)));
}

void AutoPlayer::ReportEnemyTimeout() const {
    const Ref<battle::TurnScheduler> scheduler = _fight->Scheduler();
    const std::string schedule = scheduler ? base::Format("TurnScheduler 阶段={}({}/{})", scheduler->Phase(),
                                                          scheduler->EnemyIndex(), scheduler->EnemyCount())
                                           : "没有调度器";
    LogError("[CombatPlayground] 等待敌人回合超时（{} 秒）。{}  敌人数量={}  回合={} 当前行动者={}  等玩家={}",
             _options.actionTimeout, schedule, _fight->Enemies().size(), _fight->RoundNumber(),
             DescribeActor(_fight->Rounds()), _fight->IsWaitingForPlayer());
}

}  // namespace devtools
