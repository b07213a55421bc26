/*
 * Starts a run when the component wakes, or on a debug command, and reports through its log. Story
 * progress is cleared first if no run exists; after that a missing setup or a run already under
 * way ends the attempt without touching the run.
 */
#include "run/state/run_starter.h"

#include "base/guarded.h"
#include "battle/launch/battle_setup.h"
#include "engine/assets/field_visitor.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"

namespace run {

bool RunStarter::StartRun() {
    // Comes before the setup check, so the story is cleared even when the run itself is left to
    // the first battle.
    if (clearProgressOnStart && !RunState::HasRun()) ClearProgressForNewRun();
    if (!setup) {
        Log("没有填 BattleSetup —— 整局会等到第一场战斗时用那份配置初始化。");
        return false;
    }
    if (RunState::HasRun()) {
        Log("这一局已经开始了，不重置（" + RunState::Describe() + "）");
        return false;
    }
    RunState::StartNewRun(setup);
    Log("开局完成：" + RunState::Describe());
    return true;
}

void RunStarter::VisitFields(engine::FieldVisitor& visit) {
    visit("setup", setup);
    visit("startOnWake", startOnWake);
    visit("logStart", logStart);
    visit("clearProgressOnStart", clearProgressOnStart);
}

std::vector<engine::DebugCommand> RunStarter::DebugCommands() {
    const auto startNow = [this] {
        // Without the reset, StartRun would find the current run and refuse.
        RunState::Reset();
        StartRun();
    };
    return {{"调试/立刻开局", startNow}, {"调试/打印整局状态", [this] { Log(RunState::Describe()); }}};
}

void RunStarter::OnWake() {
    if (startOnWake) StartRun();
}

void RunStarter::ClearProgressForNewRun() const {
    if (GameProgress::LoadedFromStore()) {
        Log("剧情进度来自存档，保留（" + GameProgress::Describe() + "）");
        return;
    }
    GameProgress::ClearAll();
    // The hook may be unset, and a failure in it is only logged, so it cannot stop the run from
    // starting.
    if (const auto failure = ClearReadStateForLocked ? base::Attempt(ClearReadStateForLocked) : std::nullopt) {
        base::LogWarning("[RunStarter] 清理锁定邮件已读状态失败（继续开局）：{}", failure->message);
    }
    Log("开新局：剧情进度已清空（" + GameProgress::Describe() + "）");
}

void RunStarter::Log(std::string_view message) const {
    if (logStart) base::LogInfo("[整局] {}：{}", Name(), message);
}

}  // namespace run
