#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace save {

class TitleMenuButton;

/// Runs the title page. It finds its parts by name below its node, and fits their fixed design into any window.
class TitlePageScreen final : public engine::Component {
public:
    static constexpr float DesignWidth = 1920;
    static constexpr float DesignHeight = 1080;
    static constexpr float ToastHoldSeconds = 2.4f;
    static constexpr float ToastFadeSeconds = 0.35f;

    /// Hides the mail icon on this scene, and has `MailInbox::Open` refused.
    bool disableMailInbox = true;

    /// The scale at which the design just fits into a frame; none for a frame that has no size yet.
    static std::optional<float> LetterboxScale(engine::Vec2 frame);

    // The menu, from the top.
    /// Deletes the saved run without asking.
    void StartNewGame();
    void ContinueGame();
    /// Opens the clue board.
    void ShowLogPlaceholder();
    void QuitGame();

    /// A new toast restarts the hold.
    void ShowToast(const std::string& message);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override { ApplyLetterbox(); }
    void OnDestroy() override;

    template <class T>
    engine::Ref<T> FindChild(std::string_view path) const;
    bool BindExisting();
    engine::Ref<TitleMenuButton> BindButton(std::string_view name, void (TitlePageScreen::*action)());
    void ApplyLetterbox();
    void SelectFirstButton();
    void SetTitlePageInteractable(bool value);
    void OnClueBoardClosed() { SelectFirstButton(); }
    void HandleContinueAbandoned();
    engine::Routine FadeToast();

    engine::Ref<engine::Label> _toastText;
    engine::Ref<engine::CanvasGroup> _toastGroup;
    engine::Ref<TitleMenuButton> _firstButton;
    engine::RoutineHandle _toastRoutine;
    base::Subscription _continueAbandoned;
    /// Guards against a second click while the saved scene loads.
    bool _continuing = false;
};

}  // namespace save
