/*
 * Holds the current scene's inbox view and passes the game's calls on to it. `EnsureView` returns
 * the registered view or wakes one: first a view already in the scene, then the authored template,
 * then a bare canvas on which the view builds itself. A waking view registers through
 * `OnViewCreated`, and each scene load asks for a view again. While the inbox is suppressed,
 * `EnsureView` makes no view and the queries about it answer false.
 */
#include "documents/inbox/mail_inbox.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "documents/inbox/mail_inbox_view.h"
#include "documents/mail/mail_database.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace documents {
namespace {

using engine::Node;
using engine::Ref;

struct InboxState {
    Ref<MailInboxView> view;
    bool suppressed = false;
    bool bootstrapped = false;
    base::Subscription sceneLoaded;
    base::Subscription visibilityChanged;
} state;

// A view placed in the scene registers as it wakes even while the inbox is suppressed, so the
// queries go through here and not straight to `state.view`.
MailInboxView* UsableView() {
    return state.suppressed ? nullptr : state.view.Get();
}

bool WakeSceneView() {
    const auto view = engine::Scenes::FindFirst<MailInboxView>(engine::Inactive::Include);
    if (view) view->Owner().SetActive(true);
    // Success is read from the registration, not from the search: a view that was found but did
    // not register leaves the next source to be tried.
    return static_cast<bool>(state.view);
}

bool WakeAuthoredView() {
    const auto* layout = engine::Assets::Load<engine::Template>(MailInbox::TemplateResourcePath);
    if (!layout) return false;
    if (!layout->Root().Get<MailInboxView>()) {
        base::LogWarning("[邮箱] {} 的根物体上没有 MailInboxView，已忽略这个模板。", MailInbox::TemplateResourcePath);
        return false;
    }
    const Ref<Node> root = layout->Instantiate();
    root->SetName("MailInbox");
    root->SetActive(true);
    return true;
}

/// Whichever view it is, it makes itself known as it wakes.
void WakeView() {
    if (WakeSceneView() || WakeAuthoredView()) return;
    engine::MakeCanvas(std::string(MailInbox::RootName), MailInbox::CanvasSortingOrder)->Owner().Add<MailInboxView>();
}

}  // namespace

bool MailInbox::Open(std::string_view mailId) {
    if (state.suppressed) {
        base::LogInfo("[邮箱] 当前场景已禁用邮箱（TitlePageScreen 的 disableMailInbox），忽略 Open。");
        return false;
    }
    const Ref<MailInboxView> view = EnsureView();
    return view && view->Open(mailId);
}

void MailInbox::Close() {
    if (state.view) state.view->Close();
}

bool MailInbox::IsOpen() {
    return UsableView() && state.view->IsOpen();
}

bool MailInbox::IsBuilt() {
    return UsableView() && state.view->IsBuilt();
}

bool MailInbox::IsIconVisible() {
    return UsableView() && state.view->IsIconVisible();
}

bool MailInbox::RefreshMails() {
    return state.view && state.view->RefreshMails();
}

void MailInbox::NotifyVisibilityChanged() {
    if (!state.suppressed) RefreshMails();
}

bool MailInbox::IsSuppressedInCurrentScene() {
    return state.suppressed;
}

void MailInbox::SuppressInCurrentScene(bool suppressed) {
    state.suppressed = suppressed;
    // Emptied before the node goes, so nothing can reach the dying view through `state`.
    if (suppressed && state.view) std::exchange(state.view, {})->Owner().Destroy();
}

Ref<MailInboxView> MailInbox::EnsureView() {
    if (state.suppressed) return {};
    if (state.view) return state.view;
    // When waking fails, the error is logged and callers may get an empty reference, which they
    // have to test.
    base::Guarded("[邮箱] 创建界面失败：", WakeView, base::LogLevel::Warning);
    return state.view;
}

void MailInbox::EnsureCanvas(Ref<Node> root) {
    const Ref<engine::Canvas> canvas = root ? root->Get<engine::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->sortingOrder = CanvasSortingOrder;
    const Ref<engine::CanvasScaler> scaler = root->GetOrAdd<engine::CanvasScaler>();
    scaler->scaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0.5f;
    root->GetOrAdd<engine::Raycaster>();
}

void MailInbox::Bootstrap() {
    if (!base::FirstTime(state.bootstrapped)) return;
    state.sceneLoaded = engine::Scenes::Loaded().Subscribe([](const std::string&) { OnSceneLoaded(); });
    // The first scene has loaded before the subscription exists, so its view is asked for here.
    EnsureView();
}

void MailInbox::ResetStatics() {
    // Clearing `bootstrapped` with the rest lets `Bootstrap` run again.
    state = {};
    Closed.Clear();
    Opened.Clear();
    MailDatabase::ResetCache();
}

void MailInbox::OnSceneLoaded() {
    EnsureView();
}

void MailInbox::OnViewCreated(Ref<MailInboxView> view) {
    state.view = view;
    state.visibilityChanged = MailDatabase::VisibilityChanged.Subscribe(NotifyVisibilityChanged);
    EnsureCanvas(&view->Owner());
}

void MailInbox::OnViewDestroyed(Ref<MailInboxView> view) {
    // The view going away may already have been replaced, and its successor must stay registered.
    if (state.view == view) state.view = {};
}

}  // namespace documents
