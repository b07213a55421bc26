/*
 * Lets a dialogue change talk-to objects, queue a following tree or wait for another dialogue. The
 * actions on another object share FindAmong, which settles on a direct reference or a name and
 * warns when it finds neither. PlayTreeAfter and WaitDialogueEnd both listen to the manager's
 * DialogueEnded event, but the first is over at once and leaves its subscription behind, while the
 * second stays running until the event suits it.
 */
#include "world/dialogue/actions/talk_actions.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/scene/scenes.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/dialogue/talk/dialogue_interactable.h"

namespace world {

using engine::Ref;

void MarkTreeVisited::VisitFields(engine::FieldVisitor& visit) {
    visit("switchToSkipTree", switchToSkipTree);
}

void DisableInteractable::Perform() {
    if (!Agent()) return base::LogWarning("[DisableInteractable] 当前对话没有 agent，跳过");
    // The object is looked for on the agent's own node, so an agent without the component only
    // causes a warning.
    const Ref<DialogueInteractable> own = Agent()->Get<DialogueInteractable>();
    if (!own) return base::LogWarning("[DisableInteractable] 当前对话 agent 上没有 DialogueInteractable，跳过");
    own->SetEnabled(false);
}

void InteractableAction::VisitFields(engine::FieldVisitor& visit) {
    visit("interactable", interactable);
    visit("interactableName", interactableName);
}

Ref<DialogueInteractable> InteractableAction::FindAmong(
    const std::vector<Ref<DialogueInteractable>>& candidates) const {
    // A direct reference wins over the name, and is returned even if it is not among the
    // candidates.
    if (interactable) return interactable;
    if (!interactableName.empty()) {
        for (const Ref<DialogueInteractable>& candidate : candidates) {
            // Names must match exactly, and of several equal ones the first in the candidates'
            // order is taken.
            if (candidate->Name() == interactableName) return candidate;
        }
        base::LogWarning("[{}] 按名字「{}」没找到互动物", ClassName(), interactableName);
    }
    base::LogWarning("[{}] 未指定互动物，跳过", ClassName());
    return {};
}

std::string EnableInteractable::Summary() const {
    return interactable ? "启用 " + interactable->Name() : "启用互动物：[互动物]";
}

void EnableInteractable::Perform() {
    // Inactive objects are searched too, since the one to enable may well be on an inactive node.
    const auto target = FindAmong(engine::Scenes::FindAll<DialogueInteractable>(engine::Inactive::Include));
    if (target) target->SetEnabled(true);
}

std::string SwitchInteractableTree::Summary() const {
    return interactable ? base::Format("切换 {} 的对话树", interactable->Name()) : "切换对话树：[互动物]";
}

void SwitchInteractableTree::VisitFields(engine::FieldVisitor& visit) {
    InteractableAction::VisitFields(visit);
    visit("tree", tree);
}

void SwitchInteractableTree::Perform() {
    const Ref<DialogueInteractable> target = FindAmong(DialogueInteractable::All());
    if (!target) return;
    if (!tree) return base::LogWarning("[SwitchInteractableTree] 未指定对话树，跳过");
    target->SwitchTree(tree);
}

std::string PlayTreeAfter::Summary() const {
    return "结束后播放：" + (tree ? tree->Name() : "[对话树]");
}

void PlayTreeAfter::VisitFields(engine::FieldVisitor& visit) {
    visit("tree", tree);
}

void PlayTreeAfter::Perform() {
    if (!tree) return base::LogWarning("[PlayTreeAfter] 没有指定要播放的对话树，直接结束");
    // The action has ended by the time this runs. Its subscription lives in the member, and the id
    // of the ended dialogue plays no part.
    _onEnded = DialogueManager::Instance()->DialogueEnded.Subscribe([this](const std::string&) {
        // Dropped before the next tree opens, or the end of that tree would open it once more.
        _onEnded.Reset();
        // A dialogue that ends because its scene does has no sequel.
        if (!engine::Scenes::IsTearingDown()) DialogueManager::Instance()->OpenTreeAsset(tree);
    });
}

std::string WaitDialogueEnd::Summary() const {
    const std::optional<std::string> id = ValueOf(dialogueId);
    return id ? base::Format("等待对话 '{}' 结束", *id) : "等待对话结束";
}

void WaitDialogueEnd::VisitFields(engine::FieldVisitor& visit) {
    visit("dialogueId", dialogueId);
}

void WaitDialogueEnd::OnExecute() {
    if (!DialogueManager::IsAnyDialogueOpen() || DialogueManager::Instance()->IsPlaying(Controller())) {
        return EndAction(true);
    }
    _onEnded = DialogueManager::Instance()->DialogueEnded.Subscribe([this](const std::string& ended) {
        // Without an id, the ended dialogue is compared with itself and always matches. With one,
        // the ends of other dialogues pass by and the wait goes on; a bound variable is read anew
        // at each end.
        if (ValueOf(dialogueId).value_or(ended) == ended) EndAction(true);
    });
}

}  // namespace world
