#pragma once

#include <functional>
#include <string>

#include "encounters/map/zone_interactable.h"

namespace world {

/// The way to the next floor. Once the floor is cleared it leads through the boss relic pick and the floor's intro,
/// where there are any, then heals the player and loads the scene.
class FloorExit final : public encounters::ZoneInteractable {
public:
    static constexpr std::string_view PromptText = "交互进入下一层";

    std::string nextSceneName = "Floor2";
    /// Counts only without `autoNextFloor`.
    int nextFloor = 2;
    /// Leads to the floor after the run's current one.
    bool autoNextFloor = true;
    bool requireAllEncountersCleared = true;
    /// Without a scene's name, only advances the run's floor instead of refusing.
    bool dryRunWhenNoScene = true;
    /// Switches its warnings too.
    bool logExit = true;

    // Left empty, these are the scene flow's. A load reports failure by throwing.
    std::function<void(const std::string&)> loadScene;
    std::function<bool(const std::string&)> canLoadScene;

    static int ResolveTargetFloor(int currentFloor, bool autoNextFloor, int configuredNextFloor);

    /// True when the next floor is loading, or a pick or an intro has taken over.
    bool TryExit();
    bool Used() const override { return _used || _pending; }

    std::string InteractPrompt() const override { return std::string(PromptText); }
    int InteractPriority() const override { return encounters::MapInteractables::PriorityFloorExit; }
    bool TryInteract() override { return TryExit(); }

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnUpdate() override;

    int TargetFloor() const;
    /// Empty when the player may leave.
    std::string WhyRefused() const;
    void DryRun();
    bool TryOfferBossRelic(const std::string& scene);
    bool PlayIntroOrCommit(const std::string& scene);
    bool CommitAndLoad(const std::string& scene);
    void Log(const std::string& message) const;
    void Warn(const std::string& message) const;

    bool _used = false;
    /// Waiting for the pick or the intro to call back.
    bool _pending = false;
    /// A second try, after a load has failed, must not bring a second relic.
    bool _bossRelicOffered = false;
};

}  // namespace world
