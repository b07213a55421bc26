#pragma once

#include "engine/dialogue_tree/actor.h"
#include "engine/dialogue_tree/task.h"

namespace engine {

class AudioClip;

/// One line of a script: a statement, a choice, an action, a condition, or only a jump.
struct DialogueStep {
    struct Option {
        std::string text;
        std::string target;

        void VisitFields(FieldVisitor& visit);
    };

    /// The name that links use for this step.
    std::string label;

    /// Null means the actor that the dialogue was started with.
    const DialogueActorAsset* actor = nullptr;
    std::string say;
    std::string expression;
    const AudioClip* voice = nullptr;

    std::vector<Option> choices;
    /// Seconds to choose in; 0 is no limit.
    float time = 0;
    /// Keeps the last statement on screen beside the choices.
    bool showLast = true;

    std::unique_ptr<ActionTask> action;

    std::unique_ptr<ConditionTask> condition;
    std::string whenTrue;
    std::string whenFalse;

    /// Where the dialogue goes afterwards; an empty link always means the following step.
    std::string next;

    void VisitFields(FieldVisitor& visit);
};

/// A dialogue, written as a script that runs from the top; docs/architecture.md shows one.
class DialogueTree final : public Asset {
public:
    /// The link that ends the dialogue, as running past the last step does.
    static constexpr std::string_view End = "end";

    std::vector<DialogueStep> script;

    /// The index that a link leads to from a step: the script's size for the end, none when no step has that label.
    std::optional<size_t> Follow(size_t from, std::string_view link) const;

    void VisitFields(FieldVisitor& visit) override;
};

}  // namespace engine
