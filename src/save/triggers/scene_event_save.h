#pragma once

#include <map>
#include <string>

#include "base/enum_names.h"
#include "ui/hooks/scene_interaction_save.h"

namespace save {

BASE_ENUM(SceneSaveVerdict, Save, NotWorthy, NoSystem, NoRun, BattleRunning, LandingContinue, Duplicate);

/// All that a verdict depends on, besides the event.
struct SceneSaveSituation {
    bool hasSystem = false;
    bool hasRun = false;
    bool battleRunning = false;
    bool landingContinue = false;
    bool duplicate = false;
};

/// Recognises an event that is reported twice, in one frame or in two neighbouring ones.
class SceneSaveThrottle {
public:
    bool IsDuplicate(int frame, const std::string& label) const;
    void MarkSaved(int frame, const std::string& label);
    void MarkDropped() { ++_droppedCount; }
    void Reset() { *this = {}; }

    int SavedCount() const { return _savedCount; }
    int DroppedCount() const { return _droppedCount; }

private:
    std::map<std::string, int> _lastSavedFrameOfLabel;
    int _savedCount = 0;
    int _droppedCount = 0;
};

/// Answers `ui::SceneInteractionSave`: decides whether an event on the floor is worth a scene point, and writes it.
class SceneEventSave {
public:
    using Kind = ui::SceneInteractionKind;

    /// Whether a scene point was written. Never throws.
    static bool Request(Kind kind);

    static bool IsScenePointWorthy(Kind kind);
    /// These come while a battle that is over is still being cleared away.
    static bool AllowsWhileBattleRunning(Kind kind) {
        return kind == Kind::BattleWrapUp || kind == Kind::RewardFlowEnd || kind == Kind::OfferStep;
    }
    /// Two steps in an offer are two things the player did, however close together.
    static bool IsThrottled(Kind kind) { return kind != Kind::OfferStep; }
    static SceneSaveVerdict DecideSceneSave(Kind kind, const SceneSaveSituation& situation);
    static std::string NameOf(Kind kind);
    static std::string DescribeVerdict(SceneSaveVerdict verdict);

    static const SceneSaveThrottle& CurrentThrottle();
    static void ResetThrottle();
};

}  // namespace save
