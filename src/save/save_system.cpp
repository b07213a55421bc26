/*
 * Drives saving and continuing for one slot. Pause-page requests and scene loads arrive at static
 * handlers, which pass them to the current instance. A scene load queues a step for the next
 * frame, which either completes a pending continue or writes a scene point. A pending continue is
 * cleared by its landing, by the load of another scene or by a timeout. Reading and writing the
 * slot itself is left to the slot file and the save point functions.
 */
#include "save/save_system.h"

#include "base/guarded.h"
#include "battle/launch/battle_launcher.h"
#include "engine/scene/scenes.h"
#include "run/random/run_random.h"
#include "run/state/run_state.h"
#include "save/resume/continue_flow.h"
#include "save/resume/landing.h"
#include "save/triggers/save_points.h"
#include "save/triggers/save_tick.h"
#include "ui/hooks/run_save_hook.h"
#include "ui/scenes/scene_flow.h"

namespace save {
namespace {

using base::Format;
using battle::BattleLauncher;

std::shared_ptr<SaveSystem> instance;
base::Subscription saveRequested;
base::Subscription sceneLoaded;

}  // namespace

// Replaces the instance but subscribes to nothing; events reach the new system once
// `AttachToRuntime` has run or if the subscriptions already exist.
std::shared_ptr<SaveSystem> SaveSystem::ForSlot(int slot) {
    return instance = std::make_shared<SaveSystem>(SaveStorage::ForSlot(slot));
}

std::shared_ptr<SaveSystem> SaveSystem::Instance() {
    return instance;
}

void SaveSystem::AttachToRuntime() {
    // `shared_from_this` needs a system that is already owned by a `shared_ptr`, as those from
    // `ForSlot` are.
    instance = shared_from_this();
    // The handlers are static and look the instance up for each event, so the subscriptions do not
    // tie themselves to one system.
    saveRequested = ui::RunSaveHook::OnSaveRequested.Subscribe(HandleSaveRequestedStatic);
    sceneLoaded = engine::Scenes::Loaded().Subscribe(HandleSceneLoadedStatic);
}

void SaveSystem::DetachRuntime() {
    saveRequested.Reset();
    sceneLoaded.Reset();
    instance = nullptr;
}

// Covers a first scene whose load event came before the subscription. If the event was seen,
// running this too would queue a second step.
void SaveSystem::NotifyAfterSceneLoadFallback() {
    if (instance && !instance->_sawSceneLoaded) instance->HandleSceneNameLoaded(engine::Scenes::ActiveName());
}

void SaveSystem::ResetOnPlay() {
    DetachRuntime();
    ContinueAbandoned.Clear();
    run::RunRandom::ClearStagedRestore();
}

DeleteResult SaveSystem::DeleteSlotFor(int slot) {
    return SlotFile(SaveStorage::ForSlot(slot)).DeleteSlot();
}

// A run must exist for anything to be written; whether a battle is running then decides the kind
// of point.
bool SaveSystem::SaveCurrent() const {
    const SaveWriteKind kind = DecideWriteKind(run::RunState::HasRun(), BattleLauncher::AnyBattleRunning());
    if (kind == SaveWriteKind::Scene) return SaveScenePoint();
    if (kind == SaveWriteKind::Battle) return SaveBattleEntry();
    SaveLog::Warn("没有可保存的一局（整局还没开始）—— 这次不写存档。");
    return false;
}

bool SaveSystem::SaveScenePoint() const {
    return WriteScenePoint(_slot);
}

bool SaveSystem::SaveBattleEntry() const {
    return WriteBattlePoint(_slot);
}

void SaveSystem::HandleSaveRequestedStatic() {
    if (!instance)
        return SaveLog::Warn("收到保存请求，但存档系统没接上（SaveGateway.Reader 为空）—— 这次没存上，游戏继续。");
    instance->SaveCurrent();
}

void SaveSystem::HandleSceneLoadedStatic(const std::string& sceneName) {
    if (instance) instance->HandleSceneNameLoaded(sceneName);
}

void SaveSystem::HandleSceneNameLoaded(const std::string& sceneName) {
    // Set before anything else, so that the fallback stays out even when this load ends a landing.
    _sawSceneLoaded = true;
    // The timeout guards only the wait for a scene load, and one has now arrived, whether or not
    // it is the expected one.
    SaveTick::ClearTimeout();
    // Landing in the wrong scene would start a battle that does not belong there. Once the plan is
    // dropped, the step chosen below is an ordinary scene save.
    if (_pendingContinue && _pendingContinue->SceneName != sceneName) {
        SaveLog::Warn(Format("继续委托：等的是场景「{}」，实际加载的是「{}」—— 这次落地放弃（不会去触发那一场战斗）。",
                             _pendingContinue->SceneName, sceneName));
        _pendingContinue.reset();
    }
    // The scene is awake but has not started: its monsters are not placed yet.
    QueueStep(IsLandingContinue() ? &SaveSystem::CompletePendingContinue : &SaveSystem::SaveScenePointAfterLoad);
}

void SaveSystem::QueueStep(void (SaveSystem::*step)()) {
    // Captures the step but not the system, so a system detached or replaced within the frame is
    // not called.
    SaveTick::NextFrame([step] {
        if (const auto system = Instance()) (*system.*step)();
    });
}

void SaveSystem::SaveScenePointAfterLoad() {
    // Checked again because a frame has passed: a continue may have begun since, and its point
    // must not be overwritten.
    if (IsLandingContinue() || !run::RunState::HasRun()) return;
    if (BattleLauncher::AnyBattleRunning()) {
        return SaveLog::Log("场景就绪时正好有一场战斗在跑 —— 不覆盖战斗点，跳过这次场景存点。");
    }
    SaveScenePoint();
}

std::optional<SaveSlotInfo> SaveSystem::TryGetInfo(std::string& error) {
    const std::optional<SaveSlotData> data = _slot.TryReadSlot(error);
    return data ? TryBuildInfo(*data, error) : std::nullopt;
}

// Reads the slot first; `BeginLanding` is handed over as the callback that starts the scene load.
bool SaveSystem::TryContinue(std::string& error) {
    const std::optional<SaveSlotData> data = _slot.TryReadSlot(error);
    return data && TryBeginContinue(*data, std::bind_front(&SaveSystem::BeginLanding, this), error);
}

void SaveSystem::BeginLanding(const ContinuePlan& plan) {
    SaveLog::Log("继续委托：" + plan.Describe());
    // The load itself waits for the end of the frame, so a refusal leaves no landing to undo.
    ui::SceneFlow::LoadDirect(plan.SceneName);
    // Set only after the load request has returned. If that throws, no landing is pending and
    // automatic saves are not held back.
    _pendingContinue = plan;
    SaveTick::ArmTimeout(ContinueLandingTimeoutSeconds, HandleLandingTimeout);
}

void SaveSystem::CompletePendingContinue() {
    // The exchange empties the pending plan before landing, so the system no longer counts as
    // landing while `Land` runs, and a second call does nothing.
    if (const std::optional<ContinuePlan> plan = std::exchange(_pendingContinue, {})) Land(*plan, _slot);
}

void SaveSystem::HandleLandingTimeout() {
    // The instance may have changed or gone since the timer was armed, so it is looked up and
    // asked whether it is landing.
    const auto system = Instance();
    if (system && ShouldAbandonLandingOnTimeout(system->IsLandingContinue())) {
        system->AbandonPendingContinue(
            Format("加载后 {} 秒还没等到场景加载完成的回调", base::Decimals(ContinueLandingTimeoutSeconds, 1)));
    }
}

bool SaveSystem::AbandonPendingContinue(const std::string& reason) {
    // Clearing the plan is what lets automatic scene saves run again. It comes before the event,
    // so subscribers already see the landing as over.
    if (!std::exchange(_pendingContinue, {})) return false;
    SaveLog::Warn(Format(
        "继续委托：这次落地没完成 —— {}。已放弃这次的继续点，自动存档恢复正常（这一局仍留在当前场景，可以正常玩）。",
        reason));
    NotifyContinueAbandoned();
    return true;
}

// A subscriber's exception is logged here and goes no further, so abandoning still finishes.
void SaveSystem::NotifyContinueAbandoned() {
    if (const auto failure = base::Attempt([] { ContinueAbandoned.Raise(); })) {
        SaveLog::Warn("继续委托：通知订阅方「落地被放弃」时抛异常（不影响存档）：" + failure->Text());
    }
}

}  // namespace save
