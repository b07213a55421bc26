/*
 * Builds one encounter's developer commands: labelled closures that trigger it, move it, force or
 * free its next group, print its state or wipe the run's marks. The closures hold the encounter by
 * reference, so the list must not be used once the encounter is gone. What the helpers here print
 * goes straight to the base log under the encounter tag, because `EncounterLog` would append it to
 * the file as well.
 */
#include "world/encounter/encounter_debug.h"

#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_starter.h"
#include "encounters/map/consume_command.h"
#include "engine/scene/node.h"
#include "run/marks/pool_progress.h"
#include "world/encounter/monster_encounter.h"
#include "world/map_geometry.h"

namespace world {
namespace {

constexpr std::string_view Tag = EncounterLog::Tag;

// Before the first battle the index is -1, which `ForceGroupForNextTrigger` takes as a request to
// clear the choice. The guard turns that case into a warning instead.
void ForceLastGroup(MonsterEncounter& encounter) {
    if (!encounter.CurrentGroup()) return base::LogWarning("{}还没有抽过组合（先触发一次遭遇），没法强制。", Tag);
    encounter.ForceGroupForNextTrigger(encounter.CurrentGroupIndex());
}

void ClearForcedGroup(MonsterEncounter& encounter) {
    base::LogInfo("{}{}", Tag,
                  encounter.ClearForcedGroup() ? "已取消强制组合（下一次触发照常随机）。" : "本来就没有强制组合。");
}

void ResetAllMarks() {
    run::MonsterPoolProgress::Current().ResetAll();
    battle::BattleLauncher::ResetRunBattleCount();
    base::LogInfo("{}所有怪物池的标记已清空、战斗序号已归零（等于重开一局）。", Tag);
}

}  // namespace

std::vector<engine::DebugCommand> EncounterDebug::Commands(MonsterEncounter& encounter) {
    return {
        {"调试/立刻触发遭遇", [&] { encounter.TriggerEncounter(); }},
        {"调试/随机刷一次位置", [&] { encounter.RandomizeSpawn(); }},
        {"调试/下一次触发强制用上次抽中的组合", [&] { ForceLastGroup(encounter); }},
        {"调试/取消强制组合", [&] { ClearForcedGroup(encounter); }},
        {"调试/打印状态（含池标记）", [&] { LogState(encounter); }},
        {"调试/重置所有池标记（重开一局）", ResetAllMarks},
        {"调试/强制回到可触发状态", [&] { ForceIdle(encounter); }},
        encounters::ConsumeAndReloadCommand(encounter, Tag),
    };
}

void EncounterDebug::LogState(const MonsterEncounter& encounter) {
    const battle::MonsterPool* pool = encounter.pool;
    const battle::MonsterGroup* group = encounter.CurrentGroup();
    const auto starter = encounter._starter;
    base::LogInfo(
        "{}状态={}　attempt={}　池标记={}　上次组合={}　强制组合={}　上次 battleIndex={}　位置={}\n"
        "　池={}\n　启动器={}　忙={}　场景里有战斗={}",
        Tag, encounter.State(), encounter._attempt, pool ? DescribeMarks(*pool) : "【未配置】",
        group ? base::Format("#{}「{}」", encounter.CurrentGroupIndex(), group->DisplayName()) : "无",
        encounter.ForcedGroupIndex(), encounter.LastBattleIndex(), PointText(encounter.Owner().WorldPosition()),
        pool ? pool->Describe() : "【未配置】", starter ? starter.As<engine::Component>()->ClassName() : "无",
        starter && starter->IsBusy(), battle::BattleLauncher::AnyBattleRunning());
}

// Only the encounter lets go: the battle itself is not stopped. While the starter is still busy or
// a battle still runs, `CanStartBattle` goes on refusing new triggers, even though the state is
// idle again.
void EncounterDebug::ForceIdle(MonsterEncounter& encounter) {
    encounter.AbandonBattle();
    base::LogInfo("{}状态已强制放回 Idle（这一场的结果会被当作过期结果丢弃）。", Tag);
}

}  // namespace world
