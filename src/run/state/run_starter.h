#pragma once

#include "engine/scene/component.h"
#include "run/fwd.h"

namespace run {

/// Starts the run from a floor scene, so that it exists before the first battle.
class RunStarter final : public engine::Component {
public:
    /// None leaves the start to the first battle.
    const battle::BattleSetup* setup = nullptr;
    bool startOnWake = true;
    bool logStart = true;
    /// Clears the story's flags and counters for a new run, unless they came from a save.
    bool clearProgressOnStart = true;

    /// Hook: makes the mails that the story unlocks unread again, when the story is cleared.
    static inline std::function<void()> ClearReadStateForLocked;

    /// True only when it started a new run.
    bool StartRun();

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;

    void ClearProgressForNewRun() const;
    void Log(std::string_view message) const;
};

}  // namespace run
