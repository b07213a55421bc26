#pragma once

#include <optional>
#include <string>

#include "run/random/run_stream_state_snapshot.h"
#include "run/state/run_snapshot.h"
#include "run/story/game_progress_store.h"
#include "save/slot/save_time.h"

namespace save {

/// The record in "slot.json": a run as it was at a save point, and where it goes on.
struct SaveSlotData {
    static constexpr int CurrentVersion = 3;

    int schemaVersion = CurrentVersion;
    std::string savedAtUtc;
    std::string gameBuild;
    std::string sceneName;
    run::ContinuePointSnapshot continuePoint;
    run::RunStateSnapshot runState;
    run::GameProgressData progress;
    /// Empty while the protagonist has no name.
    std::string playerName;
    int runBattleCount = 0;
    /// Empty when they could not be captured; the streams then start over from the seed.
    run::StreamStates runRandomStreams;

    bool IsFromNewerVersion() const { return schemaVersion > CurrentVersion; }
    /// What the player is told of such a save. Older ones are read as they are.
    std::string NewerVersionRefusal() const;
    /// False when the file's snapshot was missing, null or empty.
    bool HasRunState() const;
    bool HasContinuePoint() const { return !continuePoint.IsEmpty(); }
    std::optional<SaveTime> TryGetSavedAtUtc() const { return ParseUtc(savedAtUtc); }
    std::string Describe() const;

    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace save
