#pragma once

#include <functional>

#include "save/slot/save_slot_data.h"

namespace save {

/// The run as it was just before a battle, and what it takes to find that battle again.
struct BattleStart {
    run::RunStateSnapshot Snapshot;
    std::string SceneName;
    /// Empty for a battle that no encounter started.
    std::string EncounterKey;
    int EncounterGroupIndex = -1;
    int BattleIndex = -1;
    /// It already counts this battle.
    int RunBattleCount = 0;
    std::optional<run::StreamStates> RunStreamStates;

    bool HasEncounterKey() const { return !EncounterKey.empty(); }
};

/// Makes slot records. The story's progress and the name are always taken as they are now.
class SlotBuilder {
public:
    /// When set, it supplies the stream positions in place of the scene's random manager.
    static inline std::function<std::optional<run::StreamStates>()> CaptureStreamsStub;

    /// Of the live run.
    static SaveSlotData BuildSceneSlotData(std::string_view sceneName, std::string_view gameBuild);
    /// Its continue point is empty when the start lacks its scene or its encounter.
    static SaveSlotData BuildBattleSlotData(const BattleStart& start, std::string_view gameBuild);
    /// None when no streams are running.
    static std::optional<run::StreamStates> CaptureRunStreamStates();

    /// A run is never saved dead. True when it raised the health to 1.
    static bool ClampHealthForSaveOnDisk(run::RunStateSnapshot& snapshot);
    static bool LastBuildClampedHealth();
    /// For the record that was built last.
    static std::string DescribeSlotForLog(const SaveSlotData& data);

    static void ResetOnPlay();

private:
    static SaveSlotData BuildSlotData(run::ContinuePointSnapshot point, std::string_view sceneName, int runBattleCount,
                                      std::string_view gameBuild, const std::optional<run::StreamStates>& streams,
                                      run::RunStateSnapshot state);
};

}  // namespace save
