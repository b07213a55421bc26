#pragma once

#include "base/event.h"
#include "world/dialogue/actions/instant_action.h"

namespace engine {
class DialogueTree;
}

// The actions that decide what is said next, and by whom.
namespace world {

class DialogueInteractable;

/// Has the talk-to object whose main tree is playing switch to its visited or skip tree afterwards.
class MarkTreeVisited final : public InstantAction {
public:
    static inline base::Event<bool> TreeMarked;

    bool switchToSkipTree = false;

    std::string Summary() const override { return switchToSkipTree ? "切到指定树" : "标记为已看过"; }
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void Perform() override { TreeMarked.Raise(switchToSkipTree); }
};

/// Switches off the talk-to object that is the dialogue's agent, which it is only in its conditional trees.
class DisableInteractable final : public InstantAction {
public:
    std::string Summary() const override { return "禁用当前互动物"; }

private:
    void Perform() override;
};

/// An action on another talk-to object. A tree that is an asset can name it only by its node's name.
class InteractableAction : public InstantAction {
public:
    engine::Ref<DialogueInteractable> interactable;
    std::string interactableName;

    void VisitFields(engine::FieldVisitor& visit) override;

protected:
    /// Empty, after a warning, when there is none.
    engine::Ref<DialogueInteractable> FindAmong(const std::vector<engine::Ref<DialogueInteractable>>& candidates) const;
};

class EnableInteractable final : public InteractableAction {
public:
    std::string Summary() const override;

private:
    void Perform() override;
};

class SwitchInteractableTree final : public InteractableAction {
public:
    const engine::DialogueTree* tree = nullptr;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void Perform() override;
};

/// Opens another tree as soon as this dialogue has ended.
class PlayTreeAfter final : public InstantAction {
public:
    const engine::DialogueTree* tree = nullptr;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void Perform() override;

    base::Subscription _onEnded;
};

/// Waits for a dialogue to end. Inside the open dialogue it succeeds at once: no other can end before that one does.
class WaitDialogueEnd final : public engine::ActionTask {
public:
    /// May be bound to a variable; unset waits for any dialogue.
    std::string dialogueId;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnExecute() override;
    void OnStop(bool) override { _onEnded.Reset(); }

    base::Subscription _onEnded;
};

}  // namespace world
