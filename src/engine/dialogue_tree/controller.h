#pragma once

#include <map>

#include "engine/dialogue_tree/blackboard.h"
#include "engine/dialogue_tree/tree.h"

namespace engine {

/// Runs a dialogue tree. Disabling it pauses the dialogue; deactivating or destroying it ends the dialogue as failed.
/// It can stand in as an actor, under its node's name.
class DialogueController final : public Component, public IDialogueActor {
public:
    using Completion = std::function<void(bool success)>;

    /// What the next `StartDialogue` plays.
    const DialogueTree* tree = nullptr;
    /// When empty at waking, the one on this node.
    Ref<Blackboard> blackboard;

    /// The completion is called exactly once, perhaps before this returns, and may start the next dialogue. Without a
    /// tree, or while running or switched off, the dialogue fails at once with an error.
    void StartDialogue(Ref<IDialogueActor> instigator, Completion completion);
    bool IsRunning() const { return _playing != nullptr; }
    /// The actor that the dialogue was started with, or else this controller.
    const IDialogueActor& Instigator() const {
        return *(_instigator ? _instigator.Get() : static_cast<const IDialogueActor*>(this));
    }

    std::string ActorName() const override { return Name(); }
    Ref<Node> ActorNode() const override;
    void VisitFields(FieldVisitor& visit) override;

private:
    friend class ActionTask;

    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { Finish(false); }

    const DialogueStep& CurrentStep() const { return _playing->script[_index]; }
    /// An empty link falls back to the step's own "goto".
    void Follow(std::string_view link = {});
    /// Enters steps until one waits. A call from inside a step only leaves word for the loop that is running.
    void GoTo(size_t index);
    void EnterStep();
    void Say(const DialogueStep& step);
    void Ask(const DialogueStep& step);
    void FinishAction(bool success);
    void StopAction(bool interrupted);
    void Fail(std::string_view problem);
    void Finish(bool success);

    /// Runs game code for the current step; an exception fails the dialogue.
    void RunGuarded(const std::function<void()>& work);
    /// A test that stays true until the dialogue leaves its current step.
    std::function<bool()> StillHere();
    std::string Substitute(std::string_view text) const;
    template <class Task>
    Task& OwnCopy(Task& prototype);

    const DialogueTree* _playing = nullptr;
    Ref<IDialogueActor> _instigator;
    Completion _completion;
    size_t _index = 0;
    std::optional<size_t> _upcoming;
    /// Counts every change of step, to tell stale callbacks from fresh ones.
    int _visit = 0;
    bool _advancing = false;
    ActionTask* _action = nullptr;
    /// By the prototype in the tree, which lives as long as the game.
    std::map<const DialogueTask*, std::unique_ptr<DialogueTask>> _tasks;
};

}  // namespace engine
