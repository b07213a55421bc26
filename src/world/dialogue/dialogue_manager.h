#pragma once

#include <deque>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace engine {
class DialogueController;
class DialogueTree;
class IDialogueActor;
}  // namespace engine

namespace world {

/// The one way to play a dialogue: one at a time, with the game clock stopped. A dialogue that is asked for while a
/// screen holds the pause (`ui::ScreenPause`) waits until the screen is gone; one asked for during another dialogue is
/// refused.
class DialogueManager final : public engine::Component {
public:
    using Actor = engine::Ref<engine::IDialogueActor>;

    static constexpr int MaxPendingDialogues = 4;

    /// Raised with the dialogue's id once it is closed, so a subscriber may open the next.
    base::Event<const std::string&> DialogueEnded;

    /// Made when it is first asked for, and kept across scenes. Empty while the game quits.
    static engine::Ref<DialogueManager> Instance();
    /// Never makes the manager.
    static bool IsAnyDialogueOpen();
    /// Also true while a dialogue waits for a screen to let go of the pause. Never makes the manager.
    static bool IsAnyDialogueOpenOrWaiting();
    static void ResetStatics();

    // True when the dialogue has started or is queued; it may even have ended already, so subscribe first. Without an
    // actor, the player's speaks.
    bool OpenTreeNative(engine::Ref<engine::DialogueController> controller, Actor agentOverride = {});
    /// Plays the tree on a host of its own, which lasts until that dialogue ends or the scene does.
    bool OpenTreeAsset(const engine::DialogueTree* tree, Actor agentOverride = {});

    bool IsDialogueOpen() const { return _open; }
    bool IsPlaying(const engine::DialogueController& controller) const { return _open && _playing == &controller; }
    /// The name of the open dialogue's tree; empty when there is none.
    const std::string& CurrentDialogueId() const { return _currentDialogueId; }

private:
    struct PendingDialogue {
        engine::Ref<engine::DialogueController> controller;
        Actor agent;
        /// For the log, since the controller may be gone by then.
        std::string name;
        /// To be destroyed when this dialogue ends.
        engine::Ref<engine::Node> temporaryHost;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool Open(const PendingDialogue& request);
    bool Defer(const PendingDialogue& request);
    void Start(const PendingDialogue& request);
    void NotifyEnded();

    bool _open = false;
    engine::Ref<engine::DialogueController> _playing;
    std::string _currentDialogueId;
    float _timeScaleBeforeDialogue = 1;
    /// A dialogue ended under a screen's pause, and its scale is still to be given back.
    bool _restoreTimeAfterUi = false;
    int _restoreTimeGuardFrames = 0;
    std::deque<PendingDialogue> _pending;
};

}  // namespace world
