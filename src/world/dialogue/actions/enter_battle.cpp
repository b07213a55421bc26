/*
 * A dialogue action that runs a battle in place and ends when the battle does. `OnExecute` checks
 * the setup, then starts at once or leaves `OnUpdate` to wait until no other battle is running.
 * `StartBattle` creates a host node with the starter on it, and the outcome comes back through
 * `HandleFinished`, which writes the flags and ends the action. `OnStop` cuts that link and
 * destroys the host.
 */
#include "world/dialogue/actions/enter_battle.h"

#include <algorithm>

#include "base/log.h"
#include "battle/enemies/enemy_data.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_setup.h"
#include "battle/launch/battle_starter.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/node.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"

namespace world {

std::string EnterBattle::Summary() const {
    if (enemies.empty()) return "进入战斗：没配敌人";
    // The summary may be asked for a list that `WhatIsWrong` would reject, so an empty first slot
    // gets a placeholder.
    const std::string first = enemies.front() ? enemies.front()->DisplayName() : "（空）";
    return enemies.size() == 1 ? "进入战斗：" + first : base::Format("进入战斗：{} 等 {} 只", first, enemies.size());
}

void EnterBattle::VisitFields(engine::FieldVisitor& visit) {
    visit("enemies", enemies);
    visit("battleSetup", battleSetup);
    visit("battleBackground", battleBackground);
    visit("victoryFlag", victoryFlag);
    visit("defeatFlag", defeatFlag);
}

void EnterBattle::OnExecute() {
    if (const std::string problem = WhatIsWrong(); !problem.empty()) {
        base::LogError("[EnterBattle] {}", problem);
        return EndAction(false);
    }
    // Reset for each execution, so that every wait gets the full timeout.
    _clearanceElapsed = 0;
    _waitingForClearance = battle::BattleLauncher::AnyBattleRunning();
    if (!_waitingForClearance) StartBattle();
}

void EnterBattle::OnUpdate() {
    if (!_waitingForClearance) return;
    _waitingForClearance = battle::BattleLauncher::AnyBattleRunning();
    if (!_waitingForClearance) return StartBattle();

    // Counted in real time, so a slowed or paused game clock doesn't lengthen the wait.
    _clearanceElapsed += engine::Clock::RealDelta();
    if (_clearanceElapsed < ClearanceTimeoutSeconds) return;
    base::LogWarning(
        "[EnterBattle] 等了 {:.1f} 秒，场景里那场战斗还在跑 —— 这一场不开，对话按失败结束。（同一时刻只允许一场就地战斗）",
        _clearanceElapsed);
    EndAction(false);
}

void EnterBattle::OnStop(bool) {
    _waitingForClearance = false;
    // Dropped before the host is destroyed, so that an outcome reported during or after the
    // destruction no longer reaches this action.
    _listening.reset();
    // A battle that is still running ends with its starter.
    if (const auto host = std::exchange(_host, {})) host->Destroy();
}

// Returns the first problem found, or an empty string when the battle may start. The checks run in
// order, and the later ones can rely on a list without gaps.
std::string EnterBattle::WhatIsWrong() const {
    if (enemies.empty()) {
        return "节点上没有配敌人 —— 这场战斗不开，对话按失败结束。请在「敌人」列表里拖入至少一个 EnemyData（在 Enemies 文件夹里）。";
    }
    if (const auto gap = std::ranges::find(enemies, nullptr); gap != enemies.end()) {
        // The index is zero-based and the message counts from 1, so a gap at index 0 is reported
        // as slot 1.
        return base::Format("敌人列表第 {} 格是空的（资产被删或引用丢了）—— 这场战斗不开，对话按失败结束。",
                            gap - enemies.begin() + 1);
    }
    // During a run its own deck decides: an empty one is refused even if `battleSetup` has a deck.
    // Without a run, `battleSetup` must bring one.
    if (run::RunState::HasRun() && run::RunState::DeckInstances().empty()) {
        return "这一局的牌组是空的（RunState.Deck.Count = 0）—— 玩家会没牌可打，所以这场战斗不开。"
               "检查第一场的 BattleSetup 有没有配 deck。";
    }
    if (!run::RunState::HasRun() && !(battleSetup && battleSetup->HasDeck())) {
        return "整局还没开局（RunState.HasRun = false），节点上也没有填带牌组的「战斗配置」—— "
               "这场战斗会没有牌组、玩家没牌可打，所以不开。\n"
               "两种修法：给本节点填一份 BattleSetup，或让场景里的 RunStarter 先开局。";
    }
    return {};
}

void EnterBattle::StartBattle() {
    // Both flags are cleared first, so a result from an earlier battle can't be taken for this
    // one's if it ends with neither.
    run::GameFlag::Set(victoryFlag, false);
    run::GameFlag::Set(defeatFlag, false);
    _host = engine::Node::Create("对话战斗");
    if (!_host) {
        base::LogError("[EnterBattle] 在「对话战斗」物体上创建 InPlaceBattleStarter 失败，这场战斗不开。");
        return EndAction(false);
    }

    const battle::BattleRequest request{
        .enemies = enemies, .setup = battleSetup, .battleBackground = battleBackground, .source = "对话树"};
    // Set before `Begin`, so that an outcome reported from inside that call is heard too. The
    // callback holds only a weak reference, which expires when `OnStop` resets this one.
    _listening = std::make_shared<EnterBattle*>(this);
    _host->Add<battle::InPlaceBattleStarter>()->Begin(
        &request, [listening = std::weak_ptr(_listening)](const battle::BattleOutcome& outcome) {
            if (const auto self = listening.lock()) (*self)->HandleFinished(outcome);
        });
}

void EnterBattle::HandleFinished(const battle::BattleOutcome& outcome) {
    if (outcome.IsVictory()) {
        run::GameFlag::Set(victoryFlag, true);
    } else if (outcome.IsDefeat()) {
        run::GameFlag::Set(defeatFlag, true);
    } else if (outcome.Started) {
        base::LogWarning("[EnterBattle] 战斗结束了但没有留下胜负（{}）—— 两个标记都不会写，对话继续。", outcome.State);
    } else {
        base::LogWarning("[EnterBattle] 战斗没有开起来（{}）—— 对话按失败结束。", outcome.FailureReason);
    }
    // Success means that the battle took place, not that it was won: a defeat also ends the action
    // with true, and the dialogue tells the two apart by the flags.
    EndAction(outcome.Started);
}

}  // namespace world
