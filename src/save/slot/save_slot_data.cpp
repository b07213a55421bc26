/*
 * Describes a save record and maps its fields for reading and writing. The same field list serves
 * both directions, while the text methods produce the refusal for the player and the summary for
 * the log.
 */
#include "save/slot/save_slot_data.h"

#include "base/format.h"
#include "engine/assets/records.h"

namespace save {

std::string SaveSlotData::NewerVersionRefusal() const {
    return base::Format("存档的格式版本（v{}）比这个版本的程序新（支持到 v{}）—— 先更新游戏再继续。", schemaVersion,
                        CurrentVersion);
}

// Compares with a default snapshot through JSON, so one with `hasRun` false but floor 3 still
// counts as present.
bool SaveSlotData::HasRunState() const {
    return runState.hasRun || engine::ToJson(runState) != engine::ToJson(run::RunStateSnapshot{});
}

// Gaps are spelled out instead of left blank. The floor shows as 0 when there is no run state.
std::string SaveSlotData::Describe() const {
    std::string text = base::Format(
        "存档：版本 v{}　保存于 {}　场景={}　楼层={}　继续点={}　牌组={} 张　战斗计数={}　场景标记={} 条　池标记={} 条　随机流={}",
        schemaVersion, savedAtUtc.empty() ? "未知" : savedAtUtc, sceneName.empty() ? "?" : sceneName,
        HasRunState() ? runState.floor : 0, HasContinuePoint() ? continuePoint.kind : "（无继续点）",
        runState.deck.size(), runBattleCount, runState.consumedSceneObjects.size(),
        runState.monsterPoolMarks.size() + runState.relicPoolMarks.size(),
        runRandomStreams.empty() ? "（无，按种子重来）" : base::Format("{} 条", runRandomStreams.size()));
    if (!gameBuild.empty()) text += "　游戏版本=" + gameBuild;
    return text;
}

// These names tie the values to the saved record; renaming one separates it from the value in
// existing saves.
void SaveSlotData::VisitFields(engine::FieldVisitor& visit) {
    visit("schemaVersion", schemaVersion);
    visit("savedAtUtc", savedAtUtc);
    visit("gameBuild", gameBuild);
    visit("sceneName", sceneName);
    visit("continuePoint", continuePoint);
    visit("runState", runState);
    visit("progress", progress);
    visit("playerName", playerName);
    visit("runBattleCount", runBattleCount);
    visit("runRandomStreams", runRandomStreams);
}

}  // namespace save
