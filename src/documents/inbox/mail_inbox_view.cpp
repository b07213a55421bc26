/*
 * Runs one scene's inbox as a state machine that goes from Closed through Opening to Open, and
 * back through Closing. On waking, the view loads its art, adopts an authored layout's widgets or
 * builds its own, and registers with `MailInbox`. Opening reloads the mails, rebuilds the list,
 * selects a mail and fades the window in; closing fades it out before the window is deactivated.
 * `_selectedId` ties the list to the reading pane. The icon's visibility, look and badge follow
 * from the window state, the last battle check and the floor cover.
 */
#include "documents/inbox/mail_inbox_view.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/launch/battle_launcher.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/inbox/mail_layout.h"
#include "documents/mail/mail_database.h"
#include "documents/text/document_store.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/event_system.h"
#include "run/story/player_name.h"
#include "ui/floor/floor_cover.h"
#include "ui/manager/ui_manager.h"
#include "ui/screens/screen_ids.h"

namespace documents {
namespace {

using engine::EventSystem;
using engine::Routine;
using engine::Scenes;

bool IsBattleScreenOpen() {
    return ui::UIManager::HasInstance() && ui::UIManager::Instance()->IsOpen(ui::ScreenIds::BattleHud);
}

bool IsBattleScene() {
    const std::string name = base::ToLower(Scenes::ActiveName());
    return base::Contains(name, "battle") || base::Contains(name, "combat");
}

bool IsBattleContext() {
    // Stays false when a check throws, so a failure counts as no battle and does not hide the
    // icon.
    bool inBattle = false;
    const auto ask = [&] {
        inBattle = battle::BattleLauncher::AnyBattleRunning() || IsBattleScreenOpen() || IsBattleScene();
    };
    if (const auto failure = base::Attempt(ask)) base::LogWarning("[邮箱] 判断战斗状态失败：{}", failure->message);
    return inBattle;
}

void WarnMailNotSelectable(std::string_view mailId) {
    if (MailDatabase::IsLocked(mailId)) {
        base::LogWarning("[邮箱] 邮件「{}」还没解锁，已打开默认邮件。（先用对话树的「解锁邮件」节点解锁它）", mailId);
    } else {
        base::LogWarning("[邮箱] 没有找到编号为「{}」的邮件，已打开默认邮件。", mailId);
    }
}

MailPtr MailToShow(std::string_view askedId) {
    if (MailDatabase::IsVisible(askedId)) return MailDatabase::Get(askedId);
    const MailPtr unread = MailDatabase::FirstUnread();
    return unread ? unread : MailDatabase::First();
}

}  // namespace

bool MailInboxView::Open(std::string_view mailId) {
    if (!Build()) return false;
    if (!IsOpen()) return OpenClosedWindow(mailId);
    // Opening again in mid fade-out stops the routine before it reaches `RaiseClosed` and puts the
    // window back to full at once. As the window never closed, neither event is raised.
    if (_state == WindowState::Closing) {
        _fadeRoutine.Stop();
        EnterOpen();
    }
    return mailId.empty() || SelectAskedMail(mailId);
}

void MailInboxView::Close() {
    if (!IsOpen() || _state == WindowState::Closing) return;
    _state = WindowState::Closing;
    _window.SetInteractive(false);
    StartFade(FadeOutRoutine());
}

bool MailInboxView::RefreshMails() {
    if (!Build()) return false;
    MailDatabase::Reload();
    RebuildList(_selectedId);
    // Only an open window selects, because selecting marks the mail as read.
    if (IsOpen()) SelectMailById(_selectedId);
    RefreshBadge();
    return true;
}

void MailInboxView::VisitFields(engine::FieldVisitor& visit) {
    visit("builtFromTemplate", builtFromTemplate);
    _art.VisitFields(visit);
    _icon.VisitFields(visit);
    _window.VisitFields(visit);
}

void MailInboxView::OnWake() {
    // Art comes first, since building the widgets reads it, and registration last, so that
    // `MailInbox` receives a view that has already set about its widgets.
    _art.Load();
    if (builtFromTemplate || (_icon.root && _window.root)) {
        BindExistingTemplate();
    } else {
        Build();
    }
    _nameChanged = run::PlayerName::Changed.Subscribe([this](const std::string&) { OnPlayerNameChanged(); });
    MailInbox::OnViewCreated(this);
}

void MailInboxView::OnUpdate() {
    if (!_icon.root) return;
    _battleTimer -= engine::Clock::RealDelta();
    if (_battleTimer > 0) return;
    _battleTimer = BattleCheckInterval;
    // In this order a system that has just yielded is not made again, because `EnsureUiEvents`
    // finds the scene's own.
    YieldUiEvents();
    EnsureUiEvents();
    RefreshBattleVisibility();
}

/// A panel, name entry or the curtain may come up in any part of a frame, and the icon is not to be drawn over one even
/// for a frame.
void MailInboxView::OnLateUpdate() {
    if (_icon.root && ui::FloorCover::IsCovered() != _floorCovered) RefreshIconVisibility();
}

void MailInboxView::OnDestroy() {
    _nameChanged.Reset();
    MailInbox::OnViewDestroyed(this);
}

bool MailInboxView::Build() {
    if (_icon.root && _window.root) return true;
    EnsureUiEvents();
    // Each half has its own guard, so a failed icon does not cost the window. What failed stays
    // empty and is tried again on the next `Open` or `RefreshMails`.
    if (!_icon.root) {
        base::Guarded(
            "[邮箱] 搭建邮箱图标失败：", [&] { _icon = BuildIcon(&Owner(), _art); }, base::LogLevel::Warning);
    }
    if (!_window.root) {
        base::Guarded(
            "[邮箱] 搭建邮箱窗口失败：", [&] { _window = BuildWindow(&Owner(), _art); }, base::LogLevel::Warning);
    }
    AdoptWidgets("初次填充邮件列表失败：");
    return IsBuilt();
}

void MailInboxView::BindExistingTemplate() {
    AdoptWidgets("模板的列表初始化失败：");
}

void MailInboxView::AdoptWidgets(std::string_view listFailure) {
    _icon.Bind();
    _window.Bind();
    WireButtons();
    // `Build` may come back for a missing icon while the window is open; closing it then would
    // take away the mail being read.
    if (IsBuilt() && !IsOpen()) {
        EnterClosed();
        if (const auto failure = base::Attempt([&] { RebuildList({}); })) {
            base::LogWarning("[邮箱] {}{}", listFailure, failure->message);
        }
    }
    _window.RefreshUserLine();
    RefreshBattleVisibility();
}

void MailInboxView::WireButtons() {
    if (_icon.button) _iconClicked = _icon.button->Clicked.Subscribe([this] { OnIconClicked(); });
    if (_window.closeButton) _closeClicked = _window.closeButton->Clicked.Subscribe([this] { Close(); });
}

void MailInboxView::EnsureUiEvents() {
    if (_uiEvents || EventSystem::Current() || Scenes::FindFirst<EventSystem>()) return;
    const auto create = [&] {
        _uiEvents = engine::Node::Create("MailUiEvents", &Owner())->Add<EventSystem>();
        _uiEvents->sendNavigationEvents = false;
    };
    if (const auto failure = base::Attempt(create)) {
        base::LogWarning("[邮箱] 创建 EventSystem 失败，窗口可能无法点击：{}", failure->message);
    }
}

/// The oldest event system serves, so ours has to go before one that the scene has gained since can take over.
void MailInboxView::YieldUiEvents() {
    if (!_uiEvents) return;
    for (const auto& other : Scenes::FindAll<EventSystem>()) {
        if (other != _uiEvents && other->IsActiveAndEnabled()) return _uiEvents->Owner().Destroy();
    }
}

bool MailInboxView::OpenClosedWindow(std::string_view mailId) {
    // Set first, because `IsOpen` must already hold when `RefreshBattleVisibility` dims the icon
    // and hides its badge.
    _state = WindowState::Opening;
    _window.root->SetActive(true);
    MailDatabase::Reload();
    RebuildList({});
    EnsureUiEvents();
    _window.RefreshUserLine();
    RefreshBattleVisibility();
    const bool shown = SelectAskedMail(mailId);
    StartFade(FadeInRoutine());
    // Raised after the selection, so subscribers get the id of the mail really shown, which after
    // a fallback is not the one asked for.
    MailInbox::RaiseOpened(_selectedId);
    return shown;
}

Routine MailInboxView::FadeInRoutine() {
    co_await FadeTo(1, FadeInDuration);
    EnterOpen();
}

Routine MailInboxView::FadeOutRoutine() {
    co_await FadeTo(0, FadeOutDuration);
    // A subscriber to `Closed` may open the window again from inside this routine. `StartFade`
    // would then stop the routine it is running in, so the handle is dropped first, and the state
    // is Closed before the event goes out.
    _fadeRoutine = {};
    EnterClosed();
    MailInbox::RaiseClosed();
}

Routine MailInboxView::FadeTo(float alpha, float seconds) {
    // Starting from the present alpha keeps a reversed fade from jumping: closing at 0.5 runs from
    // 0.5 to 0, still over the full 0.12 seconds. The last step may overshoot `seconds`, and
    // `EnterOpen` or `EnterClosed` then sets the exact end value.
    const float from = _window.group->alpha;
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += engine::Clock::RealDelta();
        _window.group->alpha = base::Lerp(from, alpha, elapsed / seconds);
        co_await engine::NextFrame{};
    }
}

void MailInboxView::StartFade(Routine fade) {
    _fadeRoutine.Stop();
    _fadeRoutine = StartRoutine(std::move(fade));
}

void MailInboxView::EnterOpen() {
    _state = WindowState::Open;
    _window.group->alpha = 1;
    _window.SetInteractive(true);
}

void MailInboxView::EnterClosed() {
    // The state changes first, as the badge and icon refreshes below read it through
    // `IsIconUsable`.
    _state = WindowState::Closed;
    _window.group->alpha = 0;
    _window.SetInteractive(false);
    _window.root->SetActive(false);
    RefreshBadge();
    RefreshIconState();
}

// Taken by value, because `RefreshMails` hands in `_selectedId` itself, which is assigned below.
void MailInboxView::RebuildList(std::string selectedId) {
    _window.list.Rebuild(MailDatabase::All(), _art, [this](const std::string& id) { SelectMailById(id); });
    _selectedId = std::move(selectedId);
    _window.list.StyleAllItems(_selectedId, _art);
}

bool MailInboxView::SelectMailById(std::string_view id) {
    const MailPtr mail = MailToShow(id);
    // Decided first, since `id` may be a view of the selection that is about to change.
    const bool isAsked = mail && NamesId(id, mail->Id);
    _selectedId = mail ? mail->Id : "";
    if (MailDatabase::MarkRead(mail)) RefreshBadge();
    if (mail) {
        _window.pane.UpdateDetail(*mail, true);
    } else {
        _window.pane.ShowEmptyDetail();
    }
    _window.list.StyleAllItems(_selectedId, _art);
    _window.list.ScrollListToSelected(_selectedId);
    return isAsked;
}

bool MailInboxView::SelectAskedMail(std::string_view mailId) {
    if (SelectMailById(mailId) || mailId.empty()) return true;
    WarnMailNotSelectable(mailId);
    return false;
}

void MailInboxView::OnIconClicked() {
    if (!IsOpen()) Open({});
}

void MailInboxView::OnPlayerNameChanged() {
    _window.RefreshUserLine();
    _window.list.RefreshLabels();
    // `_selectedId` may be empty or name a mail that is no longer visible, and only a visible one
    // is looked up.
    if (IsOpen() && MailDatabase::IsVisible(_selectedId)) {
        _window.pane.UpdateDetail(*MailDatabase::Get(_selectedId), false);
    }
}

void MailInboxView::RefreshIconState() {
    _icon.SetUsable(IsIconUsable());
}

void MailInboxView::RefreshBadge() {
    _icon.ShowBadge(IsIconUsable() ? MailDatabase::UnreadCount() : 0, _art);
}

void MailInboxView::RefreshBattleVisibility() {
    if (!_icon.root) return;
    // Kept until the next check, so that `OnLateUpdate` can refresh for the floor cover without
    // asking about battles again.
    _battleHidden = IsBattleContext();
    RefreshIconVisibility();
}

void MailInboxView::RefreshIconVisibility() {
    _floorCovered = ui::FloorCover::IsCovered();
    _icon.root->SetActive(!IsIconHidden());
    RefreshIconState();
    RefreshBadge();
}

}  // namespace documents
