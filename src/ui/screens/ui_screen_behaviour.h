#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

#include "engine/scene/component.h"
#include "ui/screens/ui_screen.h"
#include "ui/screens/ui_state.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

/// The base of every screen that `UIManager` opens. It owns the screen's state and fades it on the real clock; a
/// subclass overrides the hooks of `IUIScreen` that it needs and calls none of the base's. The start of a transition
/// stops every routine of this component, so start your own from `OnShow` or later, not from `OnBeforeShow`.
class UIScreenBehaviour : public engine::Component, public IUIScreen, public IUIStateSource {
public:
    /// Replaced, like `layer`, by what the screen is registered with.
    std::string id;
    UILayer layer = UILayer::Window;
    /// Off, the alpha jumps, and the screen animates itself in `OnShow` and `OnHide`.
    bool autoFade = true;
    bool deactivateWhenHidden = true;

    /// The class's name while `id` is empty.
    std::string Id() const final;
    UILayer Layer() const final { return layer; }
    ui::ScreenState ScreenState() const final { return _screenState; }
    bool IsFullyShown() const { return _screenState == ScreenState::Shown; }
    bool IsTransitioning() const { return _screenState == ScreenState::Showing || _screenState == ScreenState::Hiding; }

    UIState State() const override { return UIState::Default(); }
    virtual float FadeInDuration() const { return _fadeInDuration; }
    virtual float FadeOutDuration() const { return _fadeOutDuration; }

    // For diagnoses.
    float TimeInState() const;
    int TransitionStartCount() const { return _transitionStartCount; }
    int PeakStartsPerSecond() const { return _peakStartsPerSecond; }

    /// A subclass that has fields of its own calls this first.
    void VisitFields(engine::FieldVisitor& visit) override;

protected:
    UIScreenBehaviour() = default;

    void OnCreate() override {}
    void OnBeforeShow(const ScreenArgs&) override {}
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;
    void OnAfterHide() override {}
    void OnDispose() override {}

    engine::Ref<engine::CanvasGroup> AlphaGroup() const;

    /// Null for no arguments, and after an error for those of another type.
    template <class T>
    const T* ReadArgs(const ScreenArgs& args) const {
        const T* value = std::any_cast<T>(&args);
        if (!value && args.has_value()) ReportWrongArgs(typeid(T), args.type());
        return value;
    }

    /// Logs nothing.
    template <class T>
    static std::optional<T> TryReadArgs(const ScreenArgs& args) {
        const T* value = std::any_cast<T>(&args);
        return value ? std::optional(*value) : std::nullopt;
    }

    void AddCompanions(engine::Node& node) override;

private:
    friend class UIManager;
    friend class UIRouter;

    void Configure(const std::string& screenId, UILayer screenLayer, float fadeIn, float fadeOut);
    void Bootstrap();
    void RequestShow(const ScreenArgs& args, bool alreadyShown);
    void RequestHide();
    void RequestDispose();
    /// Starts the transition that the state calls for, unless it is running.
    void Tick();

    void EnterState(ui::ScreenState state);
    void RecordTransitionStart();
    engine::Routine ShowRoutine(int token);
    engine::Routine HideRoutine(int token);
    engine::Routine Fade(float to, float duration, int token);
    engine::Routine RunTransition(engine::Routine transition, ui::ScreenState goal, int token);
    void SetTakesInput(bool takesInput);
    void SettleAs(ui::ScreenState state);
    void DeactivateIfWanted();
    void NotifyCompleted(bool shown);
    void RunGuarded(const std::function<void()>& step) const;
    void ReportWrongArgs(const std::type_info& expected, const std::type_info& actual) const;

    /// Called when a transition ends in the normal way.
    std::function<void(bool shown)> _transitionCompletedCallback;
    ui::ScreenState _screenState = ScreenState::NotCreated;
    float _fadeInDuration = 0.15f;
    float _fadeOutDuration = 0.1f;
    /// Advanced by every request, so that a routine can tell that it has been overtaken.
    int _token = 0;
    /// Whether `_transition` was started for the present state.
    bool _transitionRunning = false;
    engine::RoutineHandle _transition;
    double _stateEnterTime = 0;
    int _transitionStartCount = 0;
    int _recentStarts = 0;
    double _recentWindowStart = 0;
    int _peakStartsPerSecond = 0;
};

}  // namespace ui
