/*
 * Lets the player talk to a node: it lists itself while enabled, shows a prompt while it is the
 * interactor's target, and opens a dialogue through the manager on request. A conditional tree is
 * preferred to the controller's main one. Marks made during a dialogue are only noted, and the
 * main tree is switched when that dialogue ends. Subscriptions to both events last from enable to
 * disable.
 */
#include "world/dialogue/talk/dialogue_interactable.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "run/marks/scene_marks.h"
#include "ui/scenes/dialogue_ui_bootstrap.h"
#include "ui/scenes/scene_curtain.h"
#include "world/dialogue/actions/talk_actions.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/dialogue/talk/player_interactor.h"

namespace world {
namespace {

/// Each leaves as it is disabled, so the list is empty again whenever the game starts.
std::vector<engine::Ref<DialogueInteractable>> enabledInteractables;

// Sizes follow the screen height relative to the reference height, but the font never goes below
// 12. At a scale of 0.25, 28 * 0.25 gives 7, which is raised to 12; at a scale of 1 it stays 28.
void DrawFallbackPrompt(std::string_view text) {
    const engine::Vec2 screen = engine::Screen::Size();
    const float scale = screen.y / engine::Screen::ReferenceSize.y;
    const auto fontSize = static_cast<float>(std::max(12, base::RoundToInt(28 * scale)));
    engine::ImmediateGui::Label({0, 0.7f * screen.y, screen.x, 40 * scale}, text,
                                {.fontSize = fontSize, .alignment = engine::TextAlignment::Centre});
}

}  // namespace

const std::vector<engine::Ref<DialogueInteractable>>& DialogueInteractable::All() {
    return enabledInteractables;
}

engine::Vec2 DialogueInteractable::TriggerCenter() const {
    return Owner().WorldPosition() + triggerCenterOffset;
}

// Each failure returns before `_triggered` is set, so a refused talk leaves a `triggerOnce` object
// usable.
bool DialogueInteractable::TryInteract() {
    if (!CanInteract()) return false;
    if (!ui::DialogueUIBootstrap::Ensure()) {
        base::LogWarning("[DialogueInteractable] 物体「{}」要播对话，但对话界面不可用（{} 缺失？）—— 本次跳过", Name(),
                         ui::DialogueUIBootstrap::ResourcePath);
        return false;
    }
    if (!DialogueManager::Instance() || !OpenDialogue()) return false;
    // Must come before the next call, which asks `IsUsedUp` and would otherwise find the object
    // unused and store nothing. A queued dialogue counts as used too.
    _triggered = true;
    MarkConsumedForSaveOnce();
    return true;
}

bool DialogueInteractable::OpenDialogue() {
    const engine::Ref<engine::DialogueController> controller = Controller();
    // This path works without a controller of its own, which is handed over only as the actor. The
    // checks below therefore matter only when no conditional tree matches.
    if (const engine::DialogueTree* tree = DialogueSelector::Pick(conditionalTrees)) {
        return DialogueManager::Instance()->OpenTreeAsset(tree, controller);
    }
    if (!controller) {
        base::LogError(
            "[DialogueInteractable] 物体「{}」没有对话树控制器：请填写 treeController"
            "（或给本物体添加一个并配好图），无法触发对话",
            Name());
        return false;
    }
    if (!treeController) {
        base::LogWarning(
            "[DialogueInteractable] 物体「{}」的 Tree Controller 槽位未配置，已自动使用本物体上的控制器"
            "（请填写 treeController）",
            Name());
    }
    return DialogueManager::Instance()->OpenTreeNative(controller);
}

// Looked up anew on each call, so a changed slot counts at once. The result may be empty, and
// callers have to test it.
engine::Ref<engine::DialogueController> DialogueInteractable::Controller() const {
    return treeController ? treeController : Owner().Get<engine::DialogueController>();
}

void DialogueInteractable::MarkConsumedForSaveOnce() {
    if (IsUsedUp()) run::SceneMarks::MarkConsumedKey(run::SceneMarkKeys::For(&Owner()));
}

void DialogueInteractable::SwitchTree(const engine::DialogueTree* tree) const {
    // The change is made on the controller, so whatever else plays from the same controller gets
    // the new tree as well. An empty tree leaves the old one in place.
    if (Controller() && tree) Controller()->tree = tree;
}

void DialogueInteractable::VisitFields(engine::FieldVisitor& visit) {
    visit("treeController", treeController);
    visit("alreadyVisitedTree", alreadyVisitedTree);
    visit("skipToTree", skipToTree);
    visit("conditionalTrees", conditionalTrees);
    visit("triggerOnce", triggerOnce);
    visit("interactRadius", interactRadius);
    visit("triggerCenterOffset", triggerCenterOffset);
    visit("promptObject", promptObject);
    visit("promptText", promptText);
}

void DialogueInteractable::OnWake() {
    // Once disabled, the component is refused by `CanInteract`.
    if (run::SceneMarkSkip::TrySkip(&Owner(), &Owner())) SetEnabled(false);
}

void DialogueInteractable::OnEnable() {
    enabledInteractables.emplace_back(this);
    // The manager is empty while the game quits, and then there is no end event to follow.
    if (const auto manager = DialogueManager::Instance()) {
        _subscriptions.push_back(manager->DialogueEnded.Subscribe([this](const auto& id) { OnDialogueEnded(id); }));
    }
    _subscriptions.push_back(MarkTreeVisited::TreeMarked.Subscribe([this](bool skip) { OnTreeMarked(skip); }));
}

void DialogueInteractable::OnDisable() {
    std::erase(enabledInteractables, engine::Ref<DialogueInteractable>(this));
    _subscriptions.clear();
    // Hides the prompt directly instead of leaving it to a later update.
    ShowPrompt(false);
}

void DialogueInteractable::OnUpdate() {
    const engine::Ref<PlayerInteractor> interactor = PlayerInteractor::Instance();
    // Being the target is not enough: the interactor keeps its target while the clock is stopped,
    // so an open dialogue has to hide the prompt here.
    const bool shown = interactor && interactor->CurrentTarget() == this && !DialogueManager::IsAnyDialogueOpen() &&
                       !ui::SceneCurtain::IsCovering() && !IsUsedUp();
    // Acts on changes only, so the prompt node is not switched again each frame.
    if (shown != _playerInRange) ShowPrompt(shown);
}

void DialogueInteractable::ShowPrompt(bool shown) {
    _playerInRange = shown;
    if (promptObject) promptObject->SetActive(shown);
}

void DialogueInteractable::OnImmediateGui() {
    if (_playerInRange && !promptObject) DrawFallbackPrompt(promptText);
}

// Trees are compared by name, so a conditional tree that shares the main tree's name passes as the
// main one.
bool DialogueInteractable::IsMainTree(std::string_view treeName) const {
    return Controller() && Controller()->tree && Controller()->tree->Name() == treeName;
}

void DialogueInteractable::OnTreeMarked(bool skip) {
    // The mark does not say whose tree it came from, and each enabled interactable hears it; the
    // name of the open dialogue picks out those it concerns. The open test comes first because it
    // never makes the manager, and an open dialogue implies there is one.
    if (!DialogueManager::IsAnyDialogueOpen() || !IsMainTree(DialogueManager::Instance()->CurrentDialogueId())) return;
    _markedThisPlay = true;
    _pendingSkip = skip;
}

void DialogueInteractable::OnDialogueEnded(const std::string& treeName) {
    // Both notes are taken and cleared before the tests, so a mark cannot carry over to a later
    // dialogue, whichever one has ended.
    const bool marked = std::exchange(_markedThisPlay, false);
    const bool skip = std::exchange(_pendingSkip, false);
    // Once the visited tree is the main tree it stays so, even if it marks itself with the skip
    // switch.
    if (!marked || !IsMainTree(treeName) || Controller()->tree == alreadyVisitedTree) return;
    // A skip without a `skipToTree` falls back to the visited tree. If that is empty too,
    // `SwitchTree` changes nothing.
    SwitchTree(skip && skipToTree ? skipToTree : alreadyVisitedTree);
}

}  // namespace world
