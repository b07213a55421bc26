#pragma once

#include "save/resume/continue_plan.h"

// Putting a saved run in the place of the live one, and taking that back.
namespace save {

/// Everything that a continue replaces.
struct RunStateRollbackPoint {
    run::RunStateSnapshot State;
    run::GameProgressData Progress;
    /// None while the protagonist has no name.
    std::optional<std::string> PlayerName;
    int BattleCount = 0;
};

RunStateRollbackPoint CaptureRollbackPoint();
/// Tries every step whatever became of the others, and answers which were restored and which failed.
std::string RestoreRollbackPoint(const RunStateRollbackPoint& point, const run::RunStateAssetResolver& resolver);

/// Answers the number of entries that could not be placed. It may throw half-way.
int ApplyRunState(const SaveSlotData& data, const ContinuePlan& plan, const run::RunStateAssetResolver& resolver);
/// Leaves the saved stream positions for the next scene's random manager to take.
void StageRunRandomStreams(const SaveSlotData& data, const ContinuePlan& plan);

}  // namespace save
