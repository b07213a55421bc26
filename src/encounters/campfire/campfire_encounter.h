#pragma once

#include <string_view>

#include "encounters/map/zone_interactable.h"

namespace engine {
class Sprite;
}

namespace encounters {

/// What resting heals: the share of the maximum, in float and rounded up, and at least 1.
int RestHealAmount(float healRatio, int maxHealth);

/// A floor's charging post. Entering spends it for the run, whatever the player then chooses in its panel; but while
/// its panel is open the visit is kept with the run, so that after a quit the post is there again with its panel open,
/// until the player rests, forges or leaves.
class CampfireEncounter final : public ZoneInteractable {
public:
    static constexpr std::string_view PromptText = "交互进入充电桩";

    float healRatio = 0.3f;
    const engine::Sprite* panelBackground = nullptr;
    const engine::Sprite* panelButton = nullptr;
    /// Removes the node once the panel has closed.
    bool destroyAfterUse = true;
    bool logCampfire = true;

    /// False when it is spent or a battle is running.
    bool Use();

    bool Used() const override { return _used; }
    std::string InteractPrompt() const override { return std::string(PromptText); }
    int InteractPriority() const override { return MapInteractables::PriorityPointsOfInterest; }
    bool TryInteract() override { return Use(); }

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnStart() override;

    void HealByRelics() const;
    void OpenPanel(int healAmount);
    void LogState() const;
    void Info(std::string_view message) const;

    bool _used = false;
    /// A visit that a quit cut short, to be taken up again when the scene starts.
    bool _resumeVisit = false;
};

}  // namespace encounters
