/*
 * Runs one battle inside the current scene, from the request to the removal of its objects. Begin
 * refuses a second battle, has BattleBuilder fill the rig, subscribes to the fight and starts it.
 * The fight's events only record how it ended; OnLateUpdate picks that up, and Finish updates the
 * run, fires the relics and raises Finished. The objects and the claim on the scene outlive Finish
 * and go when a cleanup call or the launcher's own destruction reaches TearDown. The battle count
 * and the scene's holder are shared by all launchers.
 */
#include "battle/launch/battle_launcher.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/launch/battle_builder.h"
#include "battle/launch/launch_hooks.h"
#include "battle/units/battle_text.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "rules/cards/card_upgrades.h"
#include "rules/relics/relic_hooks.h"
#include "rules/relics/relic_turn_tracker.h"
#include "run/state/run_state.h"

namespace battle {
namespace {

constexpr int MinShieldCap = 999;
constexpr int ShieldCapPerHealth = 10;

int runBattleCount = 0;
/// The launcher whose battle is in the scene. Only it may let go, so that a refused launcher's end frees nothing.
engine::Ref<BattleLauncher> sceneHolder;

// A request with its own index, 0 included, leaves the count alone. Otherwise the count goes up
// first, so the first counted battle is 1, and after a restored count of 4 the next is 5.
int TakeBattleIndex(const BattleRequest& request) {
    if (request.battleIndex >= 0) return request.battleIndex;
    runBattleCount = base::SaturatingAdd(runBattleCount, 1);
    return runBattleCount;
}

/// Clears what the rules remember for the length of one battle.
void ForgetBattleRecords() {
    rules::TempCardUpgrades::Clear();
    rules::RelicTurnTracker::ResetAll();
}

void ReportFailure(std::string_view message, const base::Failure& failure) {
    base::LogError(message);
    base::Log(base::LogLevel::Exception, failure.Text());
}

}  // namespace

bool BattleLauncher::AnyBattleRunning() {
    // This stays true after Finish until the rig is torn down, so a finished battle whose objects
    // are still there blocks the next one.
    return static_cast<bool>(sceneHolder);
}

int BattleLauncher::RunBattleCount() {
    return runBattleCount;
}

void BattleLauncher::ResetRunBattleCount() {
    runBattleCount = 0;
}

void BattleLauncher::RestoreRunBattleCount(int count) {
    runBattleCount = std::max(0, count);
}

int BattleLauncher::ShieldCapFor(int maxHealth) {
    // The floor decides up to 99 health: 80 gives 800 and so 999, while 150 gives 1500. The
    // product saturates instead of overflowing.
    return std::max(MinShieldCap, base::SaturatingMultiply(maxHealth, ShieldCapPerHealth));
}

void BattleLauncher::ResetStatics() {
    ResetRunBattleCount();
    sceneHolder = {};
    BattleBuilder::ResetStatics();
    // The hooks go as well and have to be installed again before a later battle can use them.
    LaunchHooks::Current() = {};
}

void BattleLauncher::VisitFields(engine::FieldVisitor& visit) {
    visit("backgroundSortingOrder", backgroundSortingOrder);
    visit("logLauncher", logLauncher);
    visit("logUiActivity", logUiActivity);
}

// True means that the fight has started. An exception during the build tears the half-built battle
// down at once, but one thrown by the fight's own start is caught in StartFight and gives false
// with the objects still in the rig.
bool BattleLauncher::Begin(const BattleRequest* request) {
    if (!request) {
        base::LogError("BattleRequest 是空的，不开战。");
        return false;
    }
    if (_running) {
        base::LogWarning("{}：已经有一场战斗在跑了，忽略这次请求。", request->source);
        return false;
    }
    if (AnyBattleRunning()) {
        base::LogError(
            "{}：场景里已经有一场战斗在跑（也可能是刻意保留的调试现场，或它的残骸还没清理完），不开战。"
            "两场就地战斗会互相把对方的单位收进自己阵营，而且不报错 —— 所以这里硬拦。",
            request->source);
        return false;
    }

    bool started = false;
    if (const auto failure = base::Attempt([&] { started = BuildAndStart(*request); })) {
        ReportFailure(request->source + "：搭建这一场战斗时抛异常，已回滚（遭遇实体保留，可以重试）。", *failure);
        DestroyBattleRig();
    }
    return started;
}

bool BattleLauncher::BuildAndStart(const BattleRequest& request) {
    // Chosen before anything changes, so a refused request uses up no battle number and leaves an
    // earlier rig alone.
    const EnemyLineUp lineUp = ChooseLineUp(request);
    if (lineUp.empty()) return false;

    // A start that failed leaves its units behind, and the new fight would gather them.
    if (!_rig.IsEmpty()) DestroyBattleRig();
    _request = request;
    // Taken before the build, so the reported duration includes the time spent building.
    _builtAt = engine::Clock::RealTime();
    _endState.reset();
    _endResult.reset();
    // Must be cleared before the build: DestroyBattleRig does nothing while it is set, and a build
    // that threw would stay in the scene.
    _cleaned = false;
    _battleIndex = TakeBattleIndex(request);

    BattleBuilder(_rig, request, {_battleIndex, backgroundSortingOrder, logLauncher, logUiActivity}).Build(lineUp);
    // Comes after the build, so that the deck and the scheduler are subscribed ahead of the
    // launcher, and before the start, so that an early end is heard.
    Subscribe();
    ForgetBattleRecords();
    if (const auto& capture = LaunchHooks::Current().captureSavePoint) capture(request, _battleIndex);
    return StartFight();
}

void BattleLauncher::Subscribe() {
    // The handlers only store the end for OnLateUpdate to act on. A settled result also replaces
    // the stored state with its own outcome.
    _subscriptions.push_back(_rig.fight->BattleEnded.Subscribe([this](BattleState state) { _endState = state; }));
    _subscriptions.push_back(_rig.fight->BattleSettled.Subscribe([this](const BattleResult& result) {
        _endResult = result;
        _endState = result.Outcome;
    }));
    _relics.emplace(_rig);
}

void BattleLauncher::Unsubscribe() {
    _subscriptions.clear();
    _relics.reset();
}

bool BattleLauncher::StartFight() {
    // Claimed before the call, so that whatever runs during StartFight already finds the scene
    // taken.
    sceneHolder = this;
    if (const auto failure = base::Attempt([&] { _rig.fight->StartFight(); })) {
        ReportFailure(_request->source +
                          "：StartFight() 抛异常，这一场作废。"
                          "【注意】调用方（InPlaceBattleStarter）随后会把这一场搭出来的物体清掉 —— "
                          "要留着现场排查，就直接调 BattleLauncher.Begin，别走启动器。",
                      *failure);
        // Only the subscriptions and the claim are dropped; the objects stay until a cleanup or
        // the next accepted Begin on this launcher removes them.
        Unsubscribe();
        ReleaseScene();
        return false;
    }
    // Set only after a good start. A fight that ends inside StartFight has already left its end
    // state, so the next OnLateUpdate finishes it.
    _running = true;
    LogStart();
    if (const auto& play = LaunchHooks::Current().playBattleMusic) {
        play(_request->music);
        _musicInterrupted = true;
    }
    return true;
}

void BattleLauncher::LogStart() const {
    // Every battle names itself in the log; the units only when the launcher's steps are logged.
    base::LogInfo("[launcher] 开战：{}　battleIndex={}　敌人 {} 个　玩家血量 {}", _request->ToString(), _battleIndex,
                  _rig.enemies.size(), _rig.player->Health()->MaxHealth());
    if (!logLauncher) return;
    base::LogInfo("[launcher] 战斗单位·玩家：{}（在「战斗根」下）", _rig.player->Name());
    for (size_t i = 0; i < _rig.enemies.size(); ++i) {
        base::LogInfo("[launcher] 战斗单位·敌人 {}：{}", i + 1, BattleText::NameOf(_rig.enemies[i]));
    }
}

void BattleLauncher::OnLateUpdate() {
    // A fight ends in the middle of a card or an attack; by now all of that has run its course.
    if (!_running) return;
    if (!_endState) ReadEndFromFight();
    if (_endState) Finish();
}

void BattleLauncher::ReadEndFromFight() {
    if (!_rig.fight || !_rig.fight->IsBattleOver()) return;
    // Stored before the result is read, so that the battle still finishes with its bare state when
    // GetResult throws or has no outcome.
    _endState = _rig.fight->State();
    const auto readResult = [&] {
        const BattleResult result = _rig.fight->GetResult();
        if (!result.HasOutcome()) return;
        _endResult = result;
        _endState = result.Outcome;
    };
    base::Guarded("[launcher] 战斗结束但取结算数据失败（只报胜负）：", readResult, base::LogLevel::Warning);
}

void BattleLauncher::Finish() {
    // Dropped first, so that OnLateUpdate cannot finish the same battle twice, even if a step
    // below throws.
    _running = false;
    const float seconds = static_cast<float>(engine::Clock::RealTime() - _builtAt);
    const BattleOutcome outcome = _endResult ? BattleOutcome::Finished(_endResult->Outcome, *_endResult, seconds)
                                             : BattleOutcome::FinishedWithoutResult(*_endState, seconds);
    if (logLauncher) base::LogInfo("[launcher] 战斗结束：{}", outcome.Describe());
    ResumeSceneMusic();

    // First, because a relic that heals after the battle heals the run.
    if (run::RunState::HasRun()) {
        run::RunState::CaptureFrom(_rig.player);
        base::LogInfo("[launcher] {}", run::RunState::Describe());
    }
    base::Guarded("[launcher] 遗物的「战斗结束」效果抛了异常：",
                  [&] { rules::RelicHooks::FireBattleEnd(_rig.player, outcome.IsVictory()); });
    // Cleared only after the relics have fired, so that their effects still find the temporary
    // upgrades.
    rules::TempCardUpgrades::Clear();

    // Raised last, so subscribers find the run captured and the scene's music given back, while
    // the battle's objects still stand.
    if (const auto failure = base::Attempt([&] { Finished.Raise(outcome); })) {
        ReportFailure("[launcher] 战斗结束的订阅者抛了异常（这一场的结果已经发出，不会重发）。", *failure);
    }
}

void BattleLauncher::CleanupAndDestroySelfAfterDelay(float delaySeconds) {
    // An inactive or disabled launcher starts no routine: it cleans up at once and ignores the
    // delay.
    if (IsActiveAndEnabled()) {
        StartRoutine(CleanupAfter(delaySeconds));
    } else {
        CleanupNow();
    }
}

engine::Routine BattleLauncher::CleanupAfter(float delaySeconds) {
    if (delaySeconds > 0) co_await engine::RealSeconds{delaySeconds};
    CleanupNow();
}

void BattleLauncher::CleanupNow() {
    // The rig goes first; the OnDestroy that follows finds _cleaned set and does nothing more.
    DestroyBattleRig();
    Owner().Destroy();
}

void BattleLauncher::DestroyBattleRig() {
    if (_cleaned) return;
    // Read before TearDown destroys the rig. A launcher that built nothing must not wipe the
    // records of a battle held by another.
    const bool hadBattle = !_rig.IsEmpty();
    TearDown();
    if (hadBattle) ForgetBattleRecords();
    if (logLauncher) base::LogInfo("[launcher] 这一场的物体已清理。");
}

void BattleLauncher::OnDestroy() {
    if (!_cleaned) TearDown();
}

void BattleLauncher::TearDown() {
    _running = false;
    // Marked before the steps below, so that a cleanup call coming back in through one of the
    // hooks returns at once.
    _cleaned = true;
    ReleaseScene();
    // Called off before its end, a battle gives the music back too, unless the next scene brings its own.
    if (engine::Scenes::IsTearingDown()) _musicInterrupted = false;
    ResumeSceneMusic();
    Unsubscribe();
    // Whatever battle screen is up while this launcher has built nothing belongs to another.
    if (_rig.IsEmpty()) return;
    _rig.Destroy();
    if (const auto& close = LaunchHooks::Current().closeBattleScreen) close();
}

void BattleLauncher::ReleaseScene() {
    if (sceneHolder.Get() == this) sceneHolder = {};
}

void BattleLauncher::ResumeSceneMusic() {
    // The flag is cleared as it is read, so Finish followed by TearDown resumes the music only
    // once.
    if (!std::exchange(_musicInterrupted, false)) return;
    if (const auto& resume = LaunchHooks::Current().resumeSceneMusic) resume();
}

void BattleLauncher::LogState() const {
    const TurnScheduler* scheduler = _rig.scheduler.Get();
    base::LogInfo("[launcher] 运行中={}　battleIndex={}　阶段={}　玩家={}　敌人 {} 个　{}", _running, _battleIndex,
                  scheduler ? scheduler->DescribePhase() : "无", BattleText::NameOf(_rig.player), _rig.enemies.size(),
                  scheduler ? scheduler->DescribeHandCount() : "手牌未接入");
}

std::vector<engine::DebugCommand> BattleLauncher::DebugCommands() {
    const auto force = [this](BattleState result) {
        // The fight is looked up when the command runs, not when the list is made; without a fight
        // the command does nothing.
        if (_rig.fight) _rig.fight->ForceEndBattle(result);
    };
    return {
        {"调试/打印状态", [this] { LogState(); }},
        {"调试/强制胜利", [force] { force(BattleState::Victory); }},
        {"调试/强制失败", [force] { force(BattleState::Defeat); }},
        {"调试/再触发一次首回合遗物", [this] { RelicTiming::FireFirstTurn(_rig); }},
        {"调试/立即清理", [this] { CleanupNow(); }},
    };
}

}  // namespace battle
