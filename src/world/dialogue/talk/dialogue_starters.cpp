/*
 * Starts dialogues without a key press, one component when a tagged collider enters and the other
 * after a delay. Both hand over to the manager, which may start, queue or refuse the dialogue.
 * Only the trigger uses the answer, to decide whether it is spent.
 */
#include "world/dialogue/talk/dialogue_starters.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/scene/node.h"
#include "world/dialogue/dialogue_manager.h"

namespace world {

void DialogueTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Tag() != playerTag || DialogueManager::IsAnyDialogueOpen() || (triggerOnce && _triggered)) return;
    const engine::DialogueTree* tree = DialogueSelector::Pick(candidates);
    if (!tree) return base::LogWarning("[DialogueTrigger] 没有匹配的对话树，跳过");

    // A refusal leaves this false, so the nodes below stay active and a later entry can try again.
    // A queued dialogue counts as success.
    _triggered = DialogueManager::Instance()->OpenTreeAsset(tree);
    for (const engine::Ref<engine::Node>& node : deactivateOnTrigger) {
        if (_triggered && node) node->SetActive(false);
    }
}

void DialogueTrigger::VisitFields(engine::FieldVisitor& visit) {
    visit("candidates", candidates);
    visit("triggerOnce", triggerOnce);
    visit("playerTag", playerTag);
    visit("deactivateOnTrigger", deactivateOnTrigger);
}

void DialogueAutoPlay::VisitFields(engine::FieldVisitor& visit) {
    visit("treeController", treeController);
    visit("delay", delay);
}

engine::Routine DialogueAutoPlay::PlayAfterDelay() {
    // Real time runs on while the game clock is stopped. With a delay of zero or less, the routine
    // goes straight on without waiting.
    if (delay > 0) co_await engine::RealSeconds{delay};
    if (treeController) {
        DialogueManager::Instance()->OpenTreeNative(treeController);
    } else {
        base::LogError("[DialogueAutoPlay] Tree Controller 未配置");
    }
}

}  // namespace world
