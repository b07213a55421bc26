/*
 * Reaches the running dialogue through the task's controller, for the agent, for bound parameters
 * and for the end of an action. With no controller set, there is no agent and a bracketed
 * parameter has no value.
 */
#include "engine/dialogue_tree/task.h"

#include "engine/dialogue_tree/controller.h"

namespace engine {

Ref<Node> DialogueTask::Agent() const {
    return _controller ? _controller->Instigator().ActorNode() : Ref<Node>();
}

std::optional<std::string> DialogueTask::ValueOf(std::string_view parameter) const {
    std::optional<std::string> value(parameter);
    if (parameter.starts_with('[') && parameter.ends_with(']')) {
        const bool hasVariables = _controller && _controller->blackboard;
        value = hasVariables ? _controller->blackboard->Text(parameter.substr(1, parameter.size() - 2)) : std::nullopt;
    }
    // Text that is empty counts as none, whether it was written so or came from the blackboard.
    return value == "" ? std::nullopt : value;
}

void ActionTask::EndAction(bool success) {
    if (_running) Controller().FinishAction(success);
}

}  // namespace engine
