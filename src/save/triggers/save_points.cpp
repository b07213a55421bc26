/*
 * Turns the current situation into one of two slot records and hands it to the slot file. A battle
 * point needs a complete `BattleStart` from `PendingBattleSnapshot`; when that falls short, the
 * call ends in `WriteScenePoint` instead. Both paths test the storage first and finish in `Write`,
 * which logs the outcome and passes it on.
 */
#include "save/triggers/save_points.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "run/state/run_state.h"
#include "save/slot/slot_file.h"
#include "save/triggers/save_point_capture.h"
#include "ui/scenes/scene_flow.h"

namespace save {
namespace {

bool RequireStorage(const SlotFile& slot) {
    if (!slot.Storage()) SaveLog::Warn("没有接上存档目录，这一局不落盘。");
    return slot.Storage() != nullptr;
}

bool Write(const SlotFile& slot, const SaveSlotData& data, std::string_view pointName, std::string_view landing) {
    const bool written = slot.WriteSlot(data);
    if (written) {
        SaveLog::Log(base::Format("已存「{}」：{}", landing, SlotBuilder::DescribeSlotForLog(data)));
    } else {
        SaveLog::Warn(base::Format("写「{}」失败（见上面那条落盘警告）—— 这次没存上，游戏继续。", pointName));
    }
    return written;
}

/// Null when a continue would accept a battle point made from this start.
const char* WhyNotReplayable(const BattleStart* start) {
    // The null test has to come first, because the tests below read through the pointer.
    if (!start) {
        return "这次没有「开战快照」（存档抓取点没跑到？）—— 改为存场景点，「继续委托」会回到当前场景而不是战斗开始。";
    }
    if (!start->HasEncounterKey()) {
        return "开战快照里没有遭遇点标识（不是从遭遇点开的战）—— 存不成「回到那一场战斗的开始」，改为存场景点。";
    }
    if (start->SceneName.empty()) return "开战快照不完整（场景名 / 遭遇点标识为空）—— 改为存场景点。";
    // Seed 0 and a battle index of 0 or less count as not captured. Seed 7 with index 1 passes,
    // while seed 7 with index 0 is refused.
    if (start->Snapshot.masterSeed == 0 || start->BattleIndex <= 0) {
        return "开战快照不完整（没有主种子 / 战斗序号，复现不出这一场）—— 改为存场景点。";
    }
    return nullptr;
}

}  // namespace

bool WriteScenePoint(const SlotFile& slot) {
    if (!RequireStorage(slot)) return false;
    const std::string& scene = engine::Scenes::ActiveName();
    // The refusals are tried in this order and only log; they share the `return false` at the end.
    if (!run::RunState::HasRun()) {
        SaveLog::Log("这一局还没开始（整局还没初始化），不存场景点。");
    } else if (base::IsBlank(scene)) {
        SaveLog::Warn("拿不到当前场景名，不存场景点。");
    } else if (scene == ui::SceneFlow::TitlePageScene) {
        SaveLog::Log("当前是标题页，不存场景点。");
    } else {
        return Write(slot, SlotBuilder::BuildSceneSlotData(scene, engine::Application::Version()), "场景点",
                     "回到那个场景");
    }
    return false;
}

bool WriteBattlePoint(const SlotFile& slot) {
    if (!RequireStorage(slot)) return false;
    const BattleStart* start = PendingBattleSnapshot::Current();
    if (const char* reason = WhyNotReplayable(start)) {
        SaveLog::Warn(reason);
        // The scene point's result is passed on, so true here does not prove that a battle point
        // was written.
        return WriteScenePoint(slot);
    }
    return Write(slot, SlotBuilder::BuildBattleSlotData(*start, engine::Application::Version()), "战斗点",
                 "回到那一场战斗的开始");
}

}  // namespace save
