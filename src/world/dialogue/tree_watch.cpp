/*
 * Reports when a chosen dialogue has ended, and moves the dialogue box over the curtain and back.
 * `Begin` subscribes to the manager's end event, which sets the flag that `WaitForEnd` polls each
 * frame.
 */
#include "world/dialogue/tree_watch.h"

#include "engine/clock.h"
#include "engine/dialogue_tree/tree.h"
#include "ui/scenes/dialogue_ui_bootstrap.h"
#include "ui/scenes/scene_curtain.h"
#include "world/dialogue/dialogue_manager.h"

namespace world {

void TreeWatch::Begin(DialogueManager& manager, const engine::DialogueTree& tree) {
    _ended = false;
    // Other dialogues may end while this tree is still queued, and the name keeps them from
    // setting the flag.
    _dialogueEnded = manager.DialogueEnded.Subscribe([this, name = tree.Name()](const std::string& id) {
        if (id == name) _ended = true;
    });
}

engine::Routine TreeWatch::WaitForEnd() const {
    // The open dialogue may be another one, after which this tree can still be dropped from the queue.
    for (float waited = 0; !_ended;) {
        // Only time without an open dialogue counts, and the sum is never reset: 2 seconds before
        // another dialogue and 3 after it reach the limit of 5.
        if (!DialogueManager::IsAnyDialogueOpen()) {
            if (waited >= OpenTimeoutSeconds) co_return;
            waited += engine::Clock::RealDelta();
        }
        co_await engine::NextFrame{};
    }
}

bool RaiseDialogueBox() {
    return ui::DialogueUIBootstrap::SetSortingOrder(ui::SceneCurtain::SortingOrder + 1);
}

void LowerDialogueBox() {
    ui::DialogueUIBootstrap::SetSortingOrder(ui::DialogueUIBootstrap::DefaultSortingOrder);
}

}  // namespace world
