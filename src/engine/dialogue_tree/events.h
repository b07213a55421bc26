#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/engine.h"

namespace engine {

class AudioClip;
class DialogueTree;
class IDialogueActor;

struct Statement {
    /// With the blackboard's values put in.
    std::string text;
    /// The expression.
    std::string meta;
    const AudioClip* voice = nullptr;
};

// The callbacks may be kept, and do nothing once the dialogue has moved on.

struct SubtitlesRequest {
    /// Never null, and valid only while the event is raised.
    const IDialogueActor* actor;
    Statement statement;
    std::function<void()> Continue;
};

struct MultipleChoiceRequest {
    /// An option's index is its place in this list.
    std::vector<Statement> options;
    /// 0 is no limit.
    float availableTime;
    bool showLastStatement;
    std::function<void(int)> SelectOption;
};

/// What every dialogue tells whoever shows it. With nobody listening, statements go on by themselves and a choice takes
/// its last option.
class DialogueEvents final : public Service {
public:
    static DialogueEvents& Current() { return Engine::Current().Get<DialogueEvents>(); }

    base::Event<const DialogueTree&> Started;
    base::Event<const DialogueTree&> Paused;
    /// Raised before the controller's completion callback.
    base::Event<const DialogueTree&> Finished;
    base::Event<const SubtitlesRequest&> SubtitlesRequested;
    base::Event<const MultipleChoiceRequest&> MultipleChoiceRequested;
};

}  // namespace engine
