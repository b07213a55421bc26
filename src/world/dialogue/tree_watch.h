#pragma once

#include "base/event.h"
#include "engine/scene/routine.h"

namespace engine {
class DialogueTree;
}

namespace world {

class DialogueManager;

/// Follows a dialogue that is opened from a tree asset, which the manager may keep queued for a while, to its end.
class TreeWatch {
public:
    /// How long, in real time, a dialogue may take to open.
    static constexpr float OpenTimeoutSeconds = 5;

    TreeWatch() = default;
    TreeWatch(const TreeWatch&) = delete;
    TreeWatch& operator=(const TreeWatch&) = delete;

    /// Call before the tree is opened, since it may end inside that call.
    void Begin(DialogueManager& manager, const engine::DialogueTree& tree);
    void Stop() { _dialogueEnded.Reset(); }
    bool HasEnded() const { return _ended; }
    /// Waits for the tree's end, but gives up when no dialogue opens in time. The watch must outlive the wait.
    engine::Routine WaitForEnd() const;

private:
    base::Subscription _dialogueEnded;
    bool _ended = false;
};

/// Lifts the dialogue box above the curtain and the battle screen. False when it has no canvas to lift.
bool RaiseDialogueBox();
void LowerDialogueBox();

}  // namespace world
