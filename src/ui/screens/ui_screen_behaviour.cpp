/*
 * Drives a screen's show and hide as a small state machine. The Request methods only record the
 * wanted state and advance `_token`; the next `Tick` sees Showing or Hiding and starts the
 * matching routine, wrapped in `RunTransition`. That routine fades, awaits the subclass hook and
 * settles the state, and it compares its token after each wait so that an overtaken one changes
 * nothing more. `Configure` and `Bootstrap` come before the first request.
 */
#include "ui/screens/ui_screen_behaviour.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "ui/layers/canvas_setup.h"

namespace ui {

using engine::Clock;
using engine::Routine;

std::string UIScreenBehaviour::Id() const {
    return id.empty() ? ClassName() : id;
}

float UIScreenBehaviour::TimeInState() const {
    return static_cast<float>(Clock::RealTime() - _stateEnterTime);
}

void UIScreenBehaviour::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("layer", layer);
    visit("autoFade", autoFade);
    visit("deactivateWhenHidden", deactivateWhenHidden);
}

Routine UIScreenBehaviour::OnShow() {
    co_return;
}

Routine UIScreenBehaviour::OnHide() {
    co_return;
}

engine::Ref<engine::CanvasGroup> UIScreenBehaviour::AlphaGroup() const {
    return Owner().GetOrAdd<engine::CanvasGroup>();
}

void UIScreenBehaviour::AddCompanions(engine::Node& node) {
    node.GetOrAdd<engine::CanvasGroup>();
}

// An empty `screenId` keeps the present id. Negative durations become 0, at which `Fade` jumps to
// its target.
void UIScreenBehaviour::Configure(const std::string& screenId, UILayer screenLayer, float fadeIn, float fadeOut) {
    if (!screenId.empty()) id = screenId;
    layer = screenLayer;
    _fadeInDuration = std::max(0.0f, fadeIn);
    _fadeOutDuration = std::max(0.0f, fadeOut);
}

// The group is hidden before `OnCreate`, so nothing built there is seen. If `OnCreate` throws, the
// state stays NotCreated. The node is deactivated here whatever `deactivateWhenHidden` says.
void UIScreenBehaviour::Bootstrap() {
    SetGroupShown(*AlphaGroup(), false);
    OnCreate();
    EnterState(ScreenState::Hidden);
    Owner().SetActive(false);
}

// A screen already shown only gets the new arguments: neither its state nor its token changes, so
// no second fade starts. Otherwise the node is activated first, because `Tick` refuses to start a
// transition on an inactive one.
void UIScreenBehaviour::RequestShow(const ScreenArgs& args, bool alreadyShown) {
    if (alreadyShown) return OnBeforeShow(args);
    Owner().SetActive(true);
    OnBeforeShow(args);
    EnterState(ScreenState::Showing);
    ++_token;
}

void UIScreenBehaviour::RequestHide() {
    if (_screenState == ScreenState::NotCreated || _screenState == ScreenState::Hidden) return;
    EnterState(ScreenState::Hiding);
    ++_token;
}

// Advancing the token makes a routine still under way give up at its next check. `OnDispose` is
// guarded, so a throw there doesn't reach the caller.
void UIScreenBehaviour::RequestDispose() {
    EnterState(ScreenState::NotCreated);
    ++_token;
    RunGuarded([this] { OnDispose(); });
}

void UIScreenBehaviour::Tick() {
    if (!IsTransitioning()) return;
    // Nothing is changed on this path, so the warning repeats with each `Tick`, and the transition
    // starts once the node is active again.
    if (!Owner().IsActive()) {
        base::LogWarning(
            "[UI] 界面 '{}' 想启动转场，但物体是失活的，已跳过。它会一直卡在 {} 状态且不接射线，整个界面都点不到。",
            Id(), _screenState);
        return;
    }
    // The routine is asked too, since deactivating the node or a parent stops it without a word.
    if (_transitionRunning && _transition.IsRunning()) return;
    // Raised before the start, because a transition without a fade ends inside it.
    _transitionRunning = true;
    RecordTransitionStart();
    // Must come before `StartRoutine`, or it would stop the new transition as well.
    StopAllRoutines();
    _transition = StartRoutine(_screenState == ScreenState::Showing
                                   ? RunTransition(ShowRoutine(_token), ScreenState::Shown, _token)
                                   : RunTransition(HideRoutine(_token), ScreenState::Hidden, _token));
}

// Clearing `_transitionRunning` is what lets the next `Tick` start a transition for the new state.
void UIScreenBehaviour::EnterState(ui::ScreenState state) {
    _screenState = state;
    _stateEnterTime = Clock::RealTime();
    _transitionRunning = false;
}

// The peak takes in a window's count only when a later start closes that window. Starts at 10.0,
// 10.2, 10.5 and 12.0 s give a peak of 3 at the fourth, which then counts as the first of a new
// window.
void UIScreenBehaviour::RecordTransitionStart() {
    ++_transitionStartCount;
    if (Clock::RealTime() - _recentWindowStart >= 1) {
        _peakStartsPerSecond = std::max(_peakStartsPerSecond, std::exchange(_recentStarts, 0));
        _recentWindowStart = Clock::RealTime();
    }
    ++_recentStarts;
}

Routine UIScreenBehaviour::RunTransition(Routine transition, ui::ScreenState goal, int token) {
    // A hook that throws must not leave the screen half there. This is no scope guard, which would also run when the
    // routine is stopped for a newer one.
    try {
        co_await std::move(transition);
    } catch (...) {
        // Only the current routine may settle the screen; an overtaken one would overwrite the
        // state of the newer request. The exception is passed on either way.
        if (token == _token) {
            SettleAs(goal);
            if (goal == ScreenState::Hidden) DeactivateIfWanted();
        }
        throw;
    }
}

Routine UIScreenBehaviour::ShowRoutine(int token) {
    SetTakesInput(false);
    co_await Fade(1, FadeInDuration(), token);
    if (token != _token) co_return;
    co_await OnShow();
    if (token != _token) co_return;
    // Input comes back here, after `OnShow` has ended, and not with the end of the fade.
    SettleAs(ScreenState::Shown);
    NotifyCompleted(true);
}

Routine UIScreenBehaviour::HideRoutine(int token) {
    SetTakesInput(false);
    co_await OnHide();
    if (token != _token) co_return;
    co_await Fade(0, FadeOutDuration(), token);
    if (token != _token) co_return;
    SettleAs(ScreenState::Hidden);
    // Guarded, so that a throwing hook can't keep the node from being deactivated or the callback
    // from being called.
    RunGuarded([this] { OnAfterHide(); });
    DeactivateIfWanted();
    NotifyCompleted(false);
}

Routine UIScreenBehaviour::Fade(float to, float duration, int token) {
    if (!autoFade || duration <= 0) {
        AlphaGroup()->alpha = to;
        co_return;
    }
    // Starting from the present alpha avoids a jump when a transition is reversed: a hide that
    // interrupts a show at 0.4 fades from 0.4, over the full duration.
    const float from = AlphaGroup()->alpha;
    for (float elapsed = 0; elapsed < duration && token == _token;) {
        elapsed += Clock::RealDelta();
        AlphaGroup()->alpha = base::Lerp(from, to, elapsed / duration);
        co_await engine::NextFrame{};
    }
}

void UIScreenBehaviour::SetTakesInput(bool takesInput) {
    engine::CanvasGroup& group = *AlphaGroup();
    group.interactable = takesInput;
    group.blocksPointer = takesInput;
}

void UIScreenBehaviour::SettleAs(ui::ScreenState state) {
    SetGroupShown(*AlphaGroup(), state == ScreenState::Shown);
    EnterState(state);
}

void UIScreenBehaviour::DeactivateIfWanted() {
    if (deactivateWhenHidden) Owner().SetActive(false);
}

void UIScreenBehaviour::NotifyCompleted(bool shown) {
    if (_transitionCompletedCallback) RunGuarded([&] { _transitionCompletedCallback(shown); });
}

void UIScreenBehaviour::RunGuarded(const std::function<void()>& step) const {
    if (const auto failure = base::Attempt(step)) {
        base::Log(base::LogLevel::Exception, base::Format("[UI] 界面 '{}'：{}", Id(), failure->Text()));
    }
}

void UIScreenBehaviour::ReportWrongArgs(const std::type_info& expected, const std::type_info& actual) const {
    base::LogError("[UI] 界面 '{}' 收到的参数类型不对：期望 {}，实际 {}。请检查打开这个界面的调用方。", Id(),
                   base::TypeName(expected), base::TypeName(actual));
}

}  // namespace ui
