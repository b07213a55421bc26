/*
 * Runs one dialogue at a time with the game clock stopped. A request is refused while a dialogue
 * is running, queued while a screen holds the pause, and otherwise started at once; OnUpdate plays
 * the queue when both are out of the way. The controller's end callback leads to NotifyEnded,
 * which gives the clock its scale back or, if a screen still holds the pause, leaves that to
 * OnLateUpdate. The single instance is kept across scenes.
 */
#include "world/dialogue/dialogue_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/clock.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/scene/scenes.h"
#include "ui/screens/screen_pause.h"
#include "world/dialogue/player_actor.h"
#include "world/dialogue/player_name_injector.h"

namespace world {
namespace {

using engine::Clock;
using engine::DialogueController;
using engine::Node;
using engine::Ref;

constexpr std::string_view Tag = "[DialogueManager] ";

Ref<DialogueManager> instance;
// Set when the instance is destroyed, so that a late call to Instance does not create a new
// manager.
bool isQuitting = false;

// The requested actor comes first, then the player, and last the controller itself.
Ref<engine::IDialogueActor> ChooseActor(Ref<engine::IDialogueActor> wanted, Ref<DialogueController> controller) {
    if (wanted) return wanted;
    if (const auto player = PlayerDialogueActor::Resolve()) return player;
    return controller;
}

}  // namespace

Ref<DialogueManager> DialogueManager::Instance() {
    if (instance || isQuitting) return instance;
    // One that a scene brings may not have woken yet.
    instance = engine::Scenes::FindFirst<DialogueManager>();
    if (instance) return instance;
    const Ref<Node> node = Node::Create("DialogueManager");
    // The new component is not stored here; its OnWake sets the instance.
    return node ? node->Add<DialogueManager>() : nullptr;
}

bool DialogueManager::IsAnyDialogueOpen() {
    return instance && instance->IsDialogueOpen();
}

bool DialogueManager::IsAnyDialogueOpenOrWaiting() {
    if (!instance) return false;
    // A waiting dialogue whose host went with its scene will never play.
    return instance->IsDialogueOpen() ||
           std::ranges::any_of(instance->_pending, [](const PendingDialogue& waiting) { return !!waiting.controller; });
}

void DialogueManager::ResetStatics() {
    instance = {};
    // Left at true, this would keep Instance from finding or creating a manager.
    isQuitting = false;
}

bool DialogueManager::OpenTreeNative(Ref<DialogueController> controller, Actor agentOverride) {
    if (!controller) {
        base::LogError("{}OpenTreeNative 的 controller 为空", Tag);
        return false;
    }
    return Open({controller, agentOverride, controller->Name(), {}});
}

bool DialogueManager::OpenTreeAsset(const engine::DialogueTree* tree, Actor agentOverride) {
    if (!tree) {
        base::LogError("{}OpenTreeAsset 的 tree 为空", Tag);
        return false;
    }
    const Ref<Node> host = Node::Create("临时对话_" + tree->Name());
    if (!host) return false;
    host->Add<engine::Blackboard>();
    const Ref<DialogueController> controller = host->Add<DialogueController>();
    controller->tree = tree;

    const bool accepted = Open({controller, agentOverride, host->Name(), host});
    // A deferred request also counts as accepted and keeps its host for when it is played. A
    // refused one never starts, so no end callback would destroy the host.
    if (!accepted) host->Destroy();
    return accepted;
}

bool DialogueManager::Open(const PendingDialogue& request) {
    // This comes before the pause check, so nothing is queued while a dialogue runs.
    if (_open) {
        base::LogWarning("{}已有对话「{}」进行中，忽略新对话", Tag, _currentDialogueId);
        return false;
    }
    if (ui::ScreenPause::IsHeld()) return Defer(request);
    Start(request);
    return true;
}

bool DialogueManager::Defer(const PendingDialogue& request) {
    if (base::Count(_pending) >= MaxPendingDialogues) {
        base::LogWarning("{}已经有 {} 段对话在等界面关闭，「{}」被丢弃", Tag, _pending.size(), request.name);
        return false;
    }
    _pending.push_back(request);
    base::LogInfo("{}界面正占着暂停，对话「{}」推迟到界面关闭后再播（队列 {} 段）", Tag, request.name, _pending.size());
    return true;
}

void DialogueManager::Start(const PendingDialogue& request) {
    const Ref<DialogueController> controller = request.controller;
    // The state is set before StartDialogue, because NotifyEnded ignores an end that comes while
    // _open is false.
    _open = true;
    _playing = controller;
    _currentDialogueId = controller->tree ? controller->tree->Name() : controller->Name();
    // While an earlier dialogue's scale is still owed, the clock stands at 0, and that must not be what is saved.
    if (!std::exchange(_restoreTimeAfterUi, false)) _timeScaleBeforeDialogue = Clock::Scale();
    // The exchange above also cancels the owed correction, so OnLateUpdate does not restart the
    // clock in the middle of this dialogue.
    _restoreTimeGuardFrames = 0;
    Clock::SetScale(0);

    PlayerNameInjector::InjectInto(controller);
    controller->StartDialogue(ChooseActor(request.agent, controller),
                              [self = Ref<DialogueManager>(this), host = request.temporaryHost](bool) {
                                  // Only OpenTreeAsset supplies a host; a controller passed to
                                  // OpenTreeNative stays with its owner.
                                  if (host) host->Destroy();
                                  if (self) self->NotifyEnded();
                              });
}

void DialogueManager::NotifyEnded() {
    // A repeated end call for the same dialogue stops here, so the clock and the listeners are
    // served once.
    if (!std::exchange(_open, false)) return;
    if (ui::ScreenPause::IsHeld()) {
        _restoreTimeAfterUi = true;
        base::LogWarning("{}对话结束时仍有界面占着暂停，时间流速交给界面恢复，关闭后会自动补正。", Tag);
    } else {
        Clock::SetScale(_timeScaleBeforeDialogue);
    }
    // By now the manager is closed and its id is cleared, so a listener can ask for the next
    // dialogue, and StoryPicture sees that none is open.
    DialogueEnded.Raise(std::exchange(_currentDialogueId, {}));
}

void DialogueManager::OnWake() {
    // A second manager destroys its whole node. Its OnDestroy then leaves the shared state alone,
    // because it is not the instance.
    if (instance && instance != this) return Owner().Destroy();
    instance = this;
    isQuitting = false;
    Owner().KeepAcrossScenes();
}

void DialogueManager::OnUpdate() {
    // At most one waiting dialogue leaves the queue per frame, the oldest first.
    if (_pending.empty() || _open || ui::ScreenPause::IsHeld()) return;
    const PendingDialogue next = std::move(_pending.front());
    _pending.pop_front();
    if (!next.controller) {
        return base::LogWarning("{}推迟的对话「{}」的控制器已销毁（多半是切了场景），丢弃。", Tag, next.name);
    }
    Start(next);
    base::LogInfo("{}界面已关闭，补播推迟的对话「{}」", Tag, next.name);
}

void DialogueManager::OnLateUpdate() {
    if (!_restoreTimeAfterUi) return;
    // The counter reads 0 in the first free frame and 1 in the second, which is when the scale
    // returns. A screen that takes the pause in between starts the count again.
    if (ui::ScreenPause::IsHeld()) {
        _restoreTimeGuardFrames = 0;
    } else if (_restoreTimeGuardFrames++ > 0) {
        // One free frame is left to the screen manager, which puts back the 0 that it found.
        _restoreTimeAfterUi = false;
        base::LogInfo("{}界面已关闭，补正时间流速 = {}（对话结束时有界面在暂停）", Tag, _timeScaleBeforeDialogue);
        Clock::SetScale(_timeScaleBeforeDialogue);
    }
}

void DialogueManager::OnDestroy() {
    if (instance != this) return;
    isQuitting = true;
    // A scale other than 0 was set by something else during the dialogue and is left as it is.
    if (_open && Clock::Scale() == 0) Clock::SetScale(_timeScaleBeforeDialogue);
    _pending.clear();
    _open = false;
    _currentDialogueId.clear();
    _restoreTimeAfterUi = false;
}

}  // namespace world
