/*
 * Records how the run stood as a battle begins, so that a battle point can be written later from
 * that moment and not from the live run. `CaptureForBattle` fills a `BattleStart` from the run
 * state, the fighting encounter and the launcher, then arms the one slot held here. Each capture
 * replaces the one before it, and a battle outside a run empties the slot.
 */
#include "save/triggers/save_point_capture.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "base/text.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_request.h"
#include "engine/scene/scenes.h"
#include "run/marks/scene_marks.h"
#include "run/state/run_state.h"
#include "save/save_log.h"
#include "world/encounter/monster_encounter.h"

namespace save {
namespace {

using world::MonsterEncounter;

std::optional<BattleStart> pending;
bool warnedNoEncounter = false;

engine::Ref<MonsterEncounter> FindFightingEncounter() {
    for (const auto& encounter : engine::Scenes::FindAll<MonsterEncounter>(engine::Inactive::Include)) {
        if (encounter->IsFighting()) return encounter;
    }
    // The flag limits the warning to one per play; `ResetOnPlay` lowers it again.
    if (base::FirstTime(warnedNoEncounter)) {
        LogWarning(
            "开战抓取点：场景里没找到「正在战斗」的 MonsterEncounter —— 这一份快照没有遭遇点标识，"
            "「返回主界面再继续」时只能回到场景（不能回到那一场战斗的开始）。（走遭遇点开战时不会出现这条；本条只提示一次。）");
    }
    return {};
}

void NoteEncounter(BattleStart& start, const MonsterEncounter& encounter) {
    // A key that throws leaves `EncounterKey` unset, and the capture goes on. A start without a
    // key is saved as a scene point later.
    if (const auto failure = base::Attempt([&] { start.EncounterKey = run::SceneMarkKeys::For(&encounter.Owner()); })) {
        LogWarning(base::Format("开战抓取点：算遭遇点的场景键失败（{}）。", failure->Text()));
    }
    start.SceneName = encounter.Owner().SceneName();
    start.EncounterGroupIndex = encounter.CurrentGroupIndex();
}

void LogCaptured(const BattleStart& start, const std::string& source) {
    LogInfo(base::Format(
        "开战抓取点：已抓开战快照（来源={}　场景={}　遭遇点={}　组合=#{}　battleIndex={}　战斗计数={}　主种子={}　随机流={}）。",
        source, start.SceneName, start.HasEncounterKey() ? start.EncounterKey : "【没有】", start.EncounterGroupIndex,
        start.BattleIndex, start.RunBattleCount, start.Snapshot.masterSeed,
        start.RunStreamStates ? base::Format("{} 条", start.RunStreamStates->size()) : "【没抓到】"));
}

}  // namespace

void PendingBattleSnapshot::Arm(BattleStart start) {
    start.SceneName = base::Trim(start.SceneName);
    start.EncounterKey = base::Trim(start.EncounterKey);
    // A negative count becomes zero, so -1 is stored as 0.
    start.RunBattleCount = std::max(start.RunBattleCount, 0);
    pending = std::move(start);
}

void PendingBattleSnapshot::Disarm() {
    pending.reset();
}

const BattleStart* PendingBattleSnapshot::Current() {
    // The pointer leads into the slot itself, so it must not be kept across a later `Arm` or
    // `Disarm`.
    return pending ? &*pending : nullptr;
}

void SavePointCapture::CaptureForBattle(const battle::BattleRequest& request, int battleIndex) {
    BattleStart start;
    start.Snapshot = run::RunState::Capture();
    if (!start.Snapshot.hasRun) {
        // Without this, the start of an earlier battle would stay armed and could be saved in
        // place of this one.
        Clear();
        return LogInfo("开战抓取点：这一场不属于任何一局（hasRun = false），不抓存档快照。");
    }
    if (const auto encounter = FindFightingEncounter()) NoteEncounter(start, *encounter);
    // Covers both a battle with no encounter and an encounter whose node gives no scene name.
    if (start.SceneName.empty()) start.SceneName = engine::Scenes::ActiveName();
    start.BattleIndex = battleIndex;
    start.RunBattleCount = battle::BattleLauncher::RunBattleCount();
    start.RunStreamStates = SlotBuilder::CaptureRunStreamStates();
    PendingBattleSnapshot::Arm(std::move(start));
    // `start` has been moved from by now, so the log reads the armed copy.
    LogCaptured(*pending, request.source);
}

void SavePointCapture::ResetOnPlay() {
    warnedNoEncounter = false;
    Clear();
}

}  // namespace save
