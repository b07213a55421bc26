#pragma once

#include "base/event.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "world/dialogue/conditions/dialogue_condition.h"

namespace engine {
class DialogueController;
}

namespace world {

/// Someone or something that the player can talk to from nearby.
class DialogueInteractable final : public engine::Component {
public:
    /// Holds the main tree; when empty, the controller on this node serves.
    engine::Ref<engine::DialogueController> treeController;
    /// Becomes the main tree after a dialogue that marked itself with `MarkTreeVisited`.
    const engine::DialogueTree* alreadyVisitedTree = nullptr;
    /// The same for a mark with the skip switch.
    const engine::DialogueTree* skipToTree = nullptr;
    /// The first whose conditions hold is played in place of the main tree.
    std::vector<DialogueCandidate> conditionalTrees;
    /// Usable once in a run; it is gone when its scene is entered again.
    bool triggerOnce = false;
    float interactRadius = 2.5f;
    engine::Vec2 triggerCenterOffset;
    /// Shown while this is the player's target. Without one, `promptText` is drawn.
    engine::Ref<engine::Node> promptObject;
    std::string promptText = "按 E 对话";

    /// The enabled ones, in the order they were enabled.
    static const std::vector<engine::Ref<DialogueInteractable>>& All();

    float InteractRadius() const { return interactRadius; }
    engine::Vec2 TriggerCenter() const;
    bool CanInteract() const { return IsActiveAndEnabled() && !IsUsedUp(); }
    /// Whether the prompt is shown.
    bool PlayerInRange() const { return _playerInRange; }

    /// True when a dialogue was started or queued.
    bool TryInteract();
    void Interact() { TryInteract(); }
    void SwitchTree(const engine::DialogueTree* tree) const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnImmediateGui() override;
    void OnDisable() override;

    bool IsUsedUp() const { return triggerOnce && _triggered; }
    void ShowPrompt(bool shown);
    bool OpenDialogue();
    engine::Ref<engine::DialogueController> Controller() const;
    void MarkConsumedForSaveOnce();
    bool IsMainTree(std::string_view treeName) const;
    void OnTreeMarked(bool skip);
    void OnDialogueEnded(const std::string& treeName);

    std::vector<base::Subscription> _subscriptions;
    bool _playerInRange = false;
    bool _triggered = false;
    bool _markedThisPlay = false;
    bool _pendingSkip = false;
};

}  // namespace world
