#pragma once

#include "engine/physics/collider.h"
#include "world/dialogue/conditions/dialogue_condition.h"

namespace engine {
class DialogueController;
}

// Dialogues that start without the player asking. Neither is remembered by the run, so after a continue they play
// again: begin their trees with a flag test.
namespace world {

/// Plays the first matching tree when the player walks into its trigger.
class DialogueTrigger final : public engine::Component, public engine::ITriggerListener {
public:
    std::vector<DialogueCandidate> candidates;
    bool triggerOnce = true;
    std::string playerTag = "Player";
    std::vector<engine::Ref<engine::Node>> deactivateOnTrigger;

    void OnTriggerEnter(engine::Collider& other) override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    bool _triggered = false;
};

/// Plays its controller's tree a moment after the scene starts.
class DialogueAutoPlay final : public engine::Component {
public:
    engine::Ref<engine::DialogueController> treeController;
    /// In real seconds.
    float delay = 1;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnStart() override { StartRoutine(PlayAfterDelay()); }
    engine::Routine PlayAfterDelay();
};

}  // namespace world
