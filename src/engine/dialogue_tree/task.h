#pragma once

#include <optional>
#include <string>

#include "engine/scene/ref.h"

namespace engine {

class DialogueController;
class Node;

/// The game's own code inside a dialogue tree. Each controller works on copies of its own, which it keeps until it is
/// destroyed, so a task may hold state and subscriptions. Register the class, or trees cannot name it.
class DialogueTask : public Authored {
public:
    /// One line that says what the task does, for error reports.
    virtual std::string Summary() const { return ClassName(); }

protected:
    DialogueController& Controller() const { return *_controller; }
    /// The node of the actor that the dialogue was started with.
    Ref<Node> Agent() const;
    /// A parameter written "[name]" is bound to that blackboard variable; any other stands for itself. None when it is
    /// empty or bound to nothing.
    std::optional<std::string> ValueOf(std::string_view parameter) const;

private:
    friend class DialogueController;

    DialogueController* _controller = nullptr;
};

/// Holds the dialogue at its step until it calls `EndAction`. It ticks even while the game clock is stopped.
class ActionTask : public DialogueTask {
public:
    bool IsRunning() const { return _running; }

protected:
    virtual void OnExecute() = 0;
    virtual void OnUpdate() {}
    /// Called when the action has ended itself, or when the dialogue was stopped under it.
    virtual void OnStop([[maybe_unused]] bool interrupted) {}

    /// Failure ends the dialogue. The dialogue may go on inside this call; it does nothing when the action is over.
    void EndAction(bool success);

private:
    friend class DialogueController;

    bool _running = false;
};

class ConditionTask : public DialogueTask {
protected:
    virtual bool OnCheck() = 0;

private:
    friend class DialogueController;
};

}  // namespace engine
