/*
 * Takes the player to the next floor once nothing refuses it. `TryExit` runs the checks, locks the
 * exit with `_pending`, then tries the relic pick, the floor intro and the load in that order; a
 * step that takes over calls back later into the next one. These paths meet in `CommitAndLoad`,
 * which advances the floor, heals, marks the exit and loads, and undoes this if the load throws.
 * `OnUpdate` releases the lock when the callback has not come.
 */
#include "world/exit/floor_exit.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "battle/launch/battle_launcher.h"
#include "encounters/map/consume_command.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"
#include "run/marks/scene_marks.h"
#include "run/state/run_state.h"
#include "ui/scenes/scene_flow.h"
#include "world/encounter/monster_encounter.h"
#include "world/exit/boss_relic_flow.h"
#include "world/exit/floor_intro.h"

namespace world {
namespace {

using run::RunState;

constexpr std::string_view Tag = "[出口] ";

// An encounter counts for as long as `FindAll` finds it; nothing here asks whether it was beaten.
int CountEncountersLeft() {
    return base::Count(engine::Scenes::FindAll<MonsterEncounter>());
}

}  // namespace

// The result is at least 1. From floor 2, automatic mode gives 3 and ignores the configured floor;
// without it, a configured 0 becomes 1. The saturating add keeps the largest int from overflowing.
int FloorExit::ResolveTargetFloor(int currentFloor, bool autoNextFloor, int configuredNextFloor) {
    return std::max(1, autoNextFloor ? base::SaturatingAdd(currentFloor, 1) : configuredNextFloor);
}

void FloorExit::VisitFields(engine::FieldVisitor& visit) {
    ZoneInteractable::VisitFields(visit);
    visit("nextSceneName", nextSceneName);
    visit("nextFloor", nextFloor);
    visit("autoNextFloor", autoNextFloor);
    visit("requireAllEncountersCleared", requireAllEncountersCleared);
    visit("dryRunWhenNoScene", dryRunWhenNoScene);
    visit("logExit", logExit);
}

std::vector<engine::DebugCommand> FloorExit::DebugCommands() {
    const auto logState = [this] {
        base::LogInfo(
            "{}{}：下一层场景「{}」　已用过={}（等遗物选择={}／已真的开始加载={}）　自动层号={}（nextFloor={}）　"
            "要求清完={}（剩余遭遇点 {}）\n　{}",
            Tag, Name(), nextSceneName, Used(), _pending, _used, autoNextFloor, nextFloor, requireAllEncountersCleared,
            CountEncountersLeft(), RunState::Describe());
    };
    return {{"调试/立刻走一次出口", [this] { TryExit(); }},
            encounters::ConsumeAndReloadCommand(*this, Tag),
            {"调试/打印状态", logState}};
}

void FloorExit::OnWake() {
    if (SkipIfConsumed()) return Warn("这个出口已经消耗过（存档标记）—— 按存档跳过：关掉碰撞体并销毁。");
    const auto collider = Owner().Get<engine::Collider>();
    if (!collider || !collider->isTrigger) Log("没有设为触发器的 2D 碰撞体 —— 玩家走不进出口的范围。");
    // Set only when empty, so loaders assigned before waking are kept.
    if (!loadScene) loadScene = ui::SceneFlow::LoadDirect;
    if (!canLoadScene) canLoadScene = ui::SceneFlow::IsRegistered;
}

void FloorExit::OnUpdate() {
    // Still pending with neither an intro nor a panel present means that nothing is left to call
    // back. Without this release `WhyRefused` would go on turning the player away.
    if (!_pending || _used || FloorIntroFlow::IsRunning() || BossRelicFlow::IsAnyPanelOpen()) return;
    _pending = false;
    Warn(
        "BOSS 遗物三选一的面板已经关掉，但「进下一层」的回调没来（结算效果时抛了异常、被面板那层 try/catch 吞掉了？）"
        "→ 解锁出口，玩家再走一次出口即可重试。");
}

bool FloorExit::TryExit() {
    if (const std::string refusal = WhyRefused(); !refusal.empty()) {
        Log(refusal);
        return false;
    }
    if (nextSceneName.empty()) {
        DryRun();
        return false;
    }
    // Set before the next line, not after: with no pick and no intro, `CommitAndLoad` runs inside
    // it and clears the flag, and a later assignment would lock the exit again.
    _pending = true;
    return TryOfferBossRelic(nextSceneName) || PlayIntroOrCommit(nextSceneName);
}

int FloorExit::TargetFloor() const {
    return ResolveTargetFloor(RunState::Floor(), autoNextFloor, nextFloor);
}

// Returns the first reason that applies, as text for the log. A missing scene name is settled
// before `canLoadScene` is asked; where a dry run is allowed it is no refusal, and `TryExit` then
// goes to `DryRun`.
std::string FloorExit::WhyRefused() const {
    if (_used) return "已经用过了，忽略这次触发（防重复加载）。";
    if (_pending) return "这件出口正等着 BOSS 遗物三选一的回调（面板还开着）—— 忽略这次触发。";
    if (battle::BattleLauncher::AnyBattleRunning()) return "还有战斗在跑 —— 不切楼层。打完再走到出口即可。";
    if (const int left = CountEncountersLeft(); requireAllEncountersCleared && left > 0) {
        return base::Format(
            "本层还有 {} 个遭遇点没打完 —— 不切楼层（想不打完就走，请关掉 requireAllEncountersCleared）。", left);
    }
    if (nextSceneName.empty()) return dryRunWhenNoScene ? "" : "没有填 nextSceneName —— 切不了楼层。";
    if (canLoadScene(nextSceneName)) return "";
    return base::Format("场景「{}」不在场景列表里（或名字拼错了），加载会失败 —— 请把各楼层的场景放进 Scenes 文件夹。",
                        nextSceneName);
}

void FloorExit::DryRun() {
    // Read before `SetFloor`, since in automatic mode the target follows the run's floor: from 2
    // this is 3, but read afterwards it would be 4.
    const int floor = TargetFloor();
    Log(
        base::Format("没有填 nextSceneName —— 只走流程、不切场景（dry run）：整局楼层记成第 {} 层。"
                     "**不弹** BOSS 遗物三选一（这条分支连场景都不切，弹了就等于凭空发一件 BOSS 遗物）；"
                     "把下一层的场景名填上就会真的切，并按**到达的楼层**弹三选一。",
                     floor));
    _used = true;
    MarkConsumed();
    RunState::SetFloor(floor);
}

bool FloorExit::TryOfferBossRelic(const std::string& scene) {
    if (_bossRelicOffered) return false;
    // On a floor without a pick the result is false, which leaves the flag clear and lets
    // `TryExit` go on to the intro.
    _bossRelicOffered = BossRelicFlow::TryInterceptArrival(TargetFloor(), [self = engine::Ref<FloorExit>(this), scene] {
        if (self) self->PlayIntroOrCommit(scene);
    });
    if (_bossRelicOffered) Log("先选一件 BOSS 遗物：选完会自动进入下一层。");
    return _bossRelicOffered;
}

bool FloorExit::PlayIntroOrCommit(const std::string& scene) {
    const auto commit = [self = engine::Ref<FloorExit>(this), scene] { return self && self->CommitAndLoad(scene); };
    // `TryStart` gets a copy of `commit`, so when it declines, the one here can still be called.
    if (!FloorIntroFlow::TryStart(TargetFloor(), commit)) return commit();
    Log("先播进楼层前的开场对话：播完会自动进入下一层。");
    return true;
}

bool FloorExit::CommitAndLoad(const std::string& scene) {
    // Keeps a second callback from advancing the floor twice.
    if (_used || scene.empty()) return false;
    _used = true;
    _pending = false;

    const int floorBefore = RunState::Floor();
    RunState::SetFloor(TargetFloor());
    const int healthBefore = RunState::FullHeal();
    Log(base::Format("进下一层：加载场景「{}」　[整局] 进入第 {} 层 → 血量回满 {}/{}（回满前 {}）　{}", scene,
                     RunState::Floor(), RunState::CurrentHealth(), RunState::MaxHealth(), healthBefore,
                     RunState::Describe()));

    // Declared outside the attempt, so the rollback can still name the mark when the load throws.
    std::string key;
    const auto failure = base::Attempt([&] {
        key = MarkConsumed();
        Log("存档标记：本出口已消耗（键=" + key + "）。");
        loadScene(scene);
    });
    if (!failure) return true;

    _used = false;
    // Puts the floor back so that a retry aims at the same one: 2 had become 3, and without this
    // the next try would lead to 4. `_pending` is already clear, so the exit is open again.
    RunState::SetFloor(floorBefore);
    RunState::SetHealth(healthBefore);
    run::SceneMarks::ForgetConsumedKey(key);
    Warn(base::Format(
        "加载场景「{}」抛异常 → 已回滚（出口仍可用、楼层改回 {}、血量改回 {}/{}），再走一次出口即可重试：{}", scene,
        floorBefore, RunState::CurrentHealth(), RunState::MaxHealth(), failure->Text()));
    return false;
}

void FloorExit::Log(const std::string& message) const {
    if (logExit) base::LogInfo("{}{}：{}", Tag, Name(), message);
}

void FloorExit::Warn(const std::string& message) const {
    if (logExit) base::LogWarning("{}{}：{}", Tag, Name(), message);
}

}  // namespace world
