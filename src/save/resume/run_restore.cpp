/*
 * Puts a saved run in the place of the live one and can take that back. CaptureRollbackPoint has
 * to come before ApplyRunState, which overwrites the run, the story progress, the name and the
 * battle count one after another. RestoreRollbackPoint writes the captured values back in
 * separately guarded steps. The random streams are not applied but staged with RunRandom for
 * later, so a rollback clears them and restores no earlier staging.
 */
#include "save/resume/run_restore.h"

#include "base/guarded.h"
#include "base/text.h"
#include "battle/launch/battle_launcher.h"
#include "run/random/run_random.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "save/save_log.h"

namespace save {
namespace {

using battle::BattleLauncher;
using run::GameProgress;
using run::PlayerName;
using run::RunRandom;
using run::RunState;

// Answers one entry of the rollback report: the item plus alsoRestored when the step worked, or
// the item and the failure's type name when it threw. The exception ends here, so the caller goes
// on to its next step.
std::string RollBack(std::string_view item, const std::function<void()>& step, std::string_view alsoRestored = {}) {
    const auto failure = base::Attempt(step);
    return failure ? base::Format("{}【回滚失败：{}】", item, failure->typeName)
                   : base::Format("{}{}", item, alsoRestored);
}

void RestoreName(const std::optional<std::string>& name) {
    // No captured name means the protagonist had none, so a name set by the continue has to be
    // cleared, not left standing.
    if (!name) return PlayerName::Clear();
    PlayerName::Set(*name);
}

}  // namespace

RunStateRollbackPoint CaptureRollbackPoint() {
    return {
        .State = RunState::Capture(),
        .Progress = GameProgress::Capture(),
        .PlayerName = PlayerName::HasName() ? std::optional(PlayerName::Get()) : std::nullopt,
        .BattleCount = BattleLauncher::RunBattleCount(),
    };
}

std::string RestoreRollbackPoint(const RunStateRollbackPoint& point, const run::RunStateAssetResolver& resolver) {
    const auto restoreRun = [&] { RunState::RestoreFrom(point.State, resolver); };
    // Entries in a braced list are evaluated from left to right, so the run is restored first and
    // the staged streams are cleared last.
    const std::array items{
        RollBack("整局", restoreRun, "+场景标记+池标记"),
        RollBack("剧情进度", [&] { GameProgress::Apply(point.Progress); }),
        RollBack("主角名", [&] { RestoreName(point.PlayerName); }),
        RollBack("战斗计数", [&] { BattleLauncher::RestoreRunBattleCount(point.BattleCount); }),
        RollBack("排着的随机流", RunRandom::ClearStagedRestore),
    };
    return base::Join(items, " / ");
}

int ApplyRunState(const SaveSlotData& data, const ContinuePlan& plan, const run::RunStateAssetResolver& resolver) {
    const int skipped = RunState::RestoreFrom(data.runState, resolver);
    GameProgress::Apply(data.progress);
    // A record without a name leaves the current name as it is.
    if (!data.playerName.empty()) PlayerName::Set(data.playerName);
    // The count comes from the plan, not straight from the record, because for a battle it must be
    // one below the index of the battle to replay.
    BattleLauncher::RestoreRunBattleCount(plan.RunBattleCount);
    return skipped;
}

void StageRunRandomStreams(const SaveSlotData& data, const ContinuePlan& plan) {
    // Cleared first, so that the branches which stage nothing do not leave positions from an
    // earlier continue for the next scene to take.
    RunRandom::ClearStagedRestore();
    if (data.runRandomStreams.empty()) {
        SaveLog::Log(
            "继续委托：存档里没有随机流位置（老档 / 这份档没抓到）—— "
            "按「从种子重来」继续，奖励 / 商店 / 撒点会和存档那一刻不一样。");
    } else if (plan.MasterSeed == 0) {
        SaveLog::Warn(
            "继续委托：存档里有随机流位置，但没有主种子（masterSeed = 0）—— 没法把它们接到同一局上，按「从种子重来」继续。");
    } else if (RunRandom::StageRestore(plan.MasterSeed, data.runRandomStreams)) {
        SaveLog::Log(base::Format(
            "继续委托：已把 {} 条整局随机流的位置排在主种子 {} 上 —— 目标场景的 RandomManager 一开局就会接上（早于任何一次取数）。",
            RunRandom::StagedRestoreCount(), plan.MasterSeed));
    } else {
        SaveLog::Warn("继续委托：随机流位置排不进这一局（数据为空 / 主种子为 0）—— 按「从种子重来」继续。");
    }
}

}  // namespace save
