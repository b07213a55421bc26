/*
 * Assembles the record that a save point writes. A scene point takes its values from the live
 * game, a battle point from the `BattleStart` it is given, and both end in the same builder. That
 * builder adds the time, the story progress and the name, and raises a health of zero. Whether it
 * had to do so is remembered for the log line about the latest build.
 */
#include "save/slot/slot_builder.h"

#include "base/guarded.h"
#include "base/text.h"
#include "battle/launch/battle_launcher.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "save/save_log.h"

namespace save {
namespace {

bool lastBuildClampedHealth = false;

// No manager or no run is an ordinary case here: it gives no states and no warning.
std::optional<run::StreamStates> LiveStreamStates() {
    const auto manager = run::RandomManager::Instance();
    if (!manager || !manager->HasRun()) return std::nullopt;
    return manager->Random()->CaptureStates();
}

}  // namespace

// Takes the state by value, so raising the health changes the record and not the caller's
// snapshot.
SaveSlotData SlotBuilder::BuildSlotData(run::ContinuePointSnapshot point, std::string_view sceneName,
                                        int runBattleCount, std::string_view gameBuild,
                                        const std::optional<run::StreamStates>& streams, run::RunStateSnapshot state) {
    // Must come before the state is moved into the record below. The format version is not set
    // there and keeps its default, the current one.
    lastBuildClampedHealth = ClampHealthForSaveOnDisk(state);
    return {
        .savedAtUtc = FormatUtc(std::chrono::system_clock::now()),
        .gameBuild = base::Trim(gameBuild),
        .sceneName = base::Trim(sceneName),
        .continuePoint = std::move(point),
        .runState = std::move(state),
        .progress = run::GameProgress::Capture(),
        .playerName = run::PlayerName::HasName() ? run::PlayerName::Get() : "",
        .runBattleCount = std::max(runBattleCount, 0),
        .runRandomStreams = streams.value_or(run::StreamStates{}),
    };
}

// Everything is captured at the moment of the call, including the battle count and the random
// streams.
SaveSlotData SlotBuilder::BuildSceneSlotData(std::string_view sceneName, std::string_view gameBuild) {
    return BuildSlotData(run::ContinuePointSnapshot::ForScene(sceneName), sceneName,
                         battle::BattleLauncher::RunBattleCount(), gameBuild, CaptureRunStreamStates(),
                         run::RunState::Capture());
}

// Uses the values in `start` for the run state, the battle count and the streams, so what has
// happened in the battle since does not enter them. Story progress and the name are still read
// live.
SaveSlotData SlotBuilder::BuildBattleSlotData(const BattleStart& start, std::string_view gameBuild) {
    const auto point = run::ContinuePointSnapshot::ForBattle(
        start.SceneName, start.EncounterKey, start.EncounterGroupIndex, start.BattleIndex, start.Snapshot.floor);
    return BuildSlotData(point, start.SceneName, start.RunBattleCount, gameBuild, start.RunStreamStates,
                         start.Snapshot);
}

// A failed capture costs only the stream positions: the warning is logged and the empty result
// still lets the save be built.
std::optional<run::StreamStates> SlotBuilder::CaptureRunStreamStates() {
    std::optional<run::StreamStates> states;
    if (const auto failure =
            base::Attempt([&] { states = CaptureStreamsStub ? CaptureStreamsStub() : LiveStreamStates(); })) {
        const std::string complaint = CaptureStreamsStub
                                          ? "抓随机流位置（离线替身）时抛异常："
                                          : "抓整局随机流位置时抛异常（这一份存档按「从种子重来」处理）：";
        SaveLog::Warn(complaint + failure->Text());
    }
    return states;
}

// Anything at or below zero becomes 1, so 0 and -3 both do, while 1 and above stay as they are.
// The answer tells whether it changed.
bool SlotBuilder::ClampHealthForSaveOnDisk(run::RunStateSnapshot& snapshot) {
    if (snapshot.currentHealth > 0) return false;
    snapshot.currentHealth = 1;
    return true;
}

bool SlotBuilder::LastBuildClampedHealth() {
    return lastBuildClampedHealth;
}

// The note about raised health belongs to the latest build, not to `data`, so call this before
// building another record.
std::string SlotBuilder::DescribeSlotForLog(const SaveSlotData& data) {
    return data.Describe() + (LastBuildClampedHealth() ? "　（0 血已按 1 血存档）" : "");
}

void SlotBuilder::ResetOnPlay() {
    CaptureStreamsStub = nullptr;
    lastBuildClampedHealth = false;
}

}  // namespace save
