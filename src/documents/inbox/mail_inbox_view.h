#pragma once

#include "documents/inbox/mail_art.h"
#include "documents/inbox/mail_icon.h"
#include "documents/inbox/mail_window.h"

namespace documents {

/// A scene's inbox: the icon and the window behind it. It binds the widgets of an authored layout or builds its own,
/// and runs on the real clock, so it works while a dialogue has stopped the game. Use it through `MailInbox`.
class MailInboxView final : public engine::Component {
public:
    static constexpr float FadeInDuration = 0.16f;
    static constexpr float FadeOutDuration = 0.12f;
    static constexpr float BattleCheckInterval = 0.2f;

    /// Binds the widgets that the file names, even when those are not both the icon and the window.
    bool builtFromTemplate = false;

    /// See `MailInbox::Open`.
    bool Open(std::string_view mailId);
    void Close();
    /// False when the window cannot be built.
    bool RefreshMails();

    bool IsOpen() const { return _state != WindowState::Closed; }
    bool IsBuilt() const { return static_cast<bool>(_window.root); }
    bool IsIconVisible() const { return _icon.root && _icon.root->IsActive(); }

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    enum class WindowState { Closed, Opening, Open, Closing };

    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Builds what is missing; true when there is a window.
    bool Build();
    void BindExistingTemplate();
    /// Makes new or newly bound widgets work, with the window closed.
    void AdoptWidgets(std::string_view listFailure);
    void WireButtons();
    void EnsureUiEvents();
    void YieldUiEvents();

    bool OpenClosedWindow(std::string_view mailId);
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
    engine::Routine FadeTo(float alpha, float seconds);
    void StartFade(engine::Routine fade);
    void EnterOpen();
    void EnterClosed();

    void RebuildList(std::string selectedId);
    /// Falls back to the first unread mail, then to the first. True when it shows the one asked for.
    bool SelectMailById(std::string_view id);
    /// The same for a caller who is to be warned of a fallback; an empty id asks for no mail in particular.
    bool SelectAskedMail(std::string_view mailId);

    void OnIconClicked();
    void OnPlayerNameChanged();
    bool IsIconHidden() const { return _battleHidden || _floorCovered; }
    bool IsIconUsable() const { return !IsOpen() && !IsIconHidden(); }
    void RefreshIconState();
    void RefreshBadge();
    void RefreshBattleVisibility();
    /// Shows or hides the icon for the battle as last checked and for what covers the floor now.
    void RefreshIconVisibility();

    MailArt _art;
    MailIcon _icon;
    MailWindow _window;
    /// The event system that the view made because the scene had none.
    engine::Ref<engine::EventSystem> _uiEvents;

    WindowState _state = WindowState::Closed;
    engine::RoutineHandle _fadeRoutine;
    /// Empty when no mail is shown.
    std::string _selectedId;
    bool _battleHidden = false;
    /// The icon gives way to whatever covers the floor, as the gold does.
    bool _floorCovered = false;
    float _battleTimer = 0;

    base::Subscription _iconClicked;
    base::Subscription _closeClicked;
    base::Subscription _nameChanged;
};

}  // namespace documents
