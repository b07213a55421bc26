/*
 * Turns calls into queued requests and carries them out once a frame. The update polls the keys,
 * drains the closes, then the opens; an open shows its screen through the router and pushes a
 * pending stack entry. The late update commits those entries, and the stack's Changed event then
 * hides or shows screens to match their suppression. The router also serves as the mark of
 * initialization: until it is made, opens are ignored and updates do nothing. A waiter for a
 * result is kept only while its screen is open or about to be.
 */
#include "ui/manager/ui_manager.h"

#include "base/guarded.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/event_system.h"
#include "ui/layers/ui_layer_roots.h"
#include "ui/manager/click_diagnosis.h"
#include "ui/manager/screen_waits.h"
#include "ui/manager/ui_bootstrapper.h"
#include "ui/screens/ui_asset_loader.h"
#include "ui/screens/ui_input.h"

namespace ui {
namespace {

using engine::Ref;

constexpr float WaitTimeoutSeconds = 5;

Ref<UIManager> instance;

/// One screen's hook that throws must not hold up the others.
template <class Step>
void GuardedFor(const std::string& id, Step&& step) {
    base::Guarded(base::Format("[UI] 界面 '{}'：", id), step, base::LogLevel::Exception);
}

void PrepareEventSystem(bool createIfMissing) {
    std::vector<Ref<engine::EventSystem>> present =
        engine::Scenes::FindAll<engine::EventSystem>(engine::Inactive::Include);
    if (present.empty() && createIfMissing) {
        present.push_back(engine::EnsureEventSystem());
        base::LogInfo("[UI] 场景里没有 EventSystem，已自动创建一个。");
    }
    // The arrow keys walk the player, and must not wander over the buttons as well. Any of several may come to serve.
    for (const Ref<engine::EventSystem>& events : present) events->sendNavigationEvents = false;
}

engine::Routine HoldInputLock(Ref<UIManager> manager, float seconds) {
    manager->SetInputLocked(true);
    co_await engine::RealSeconds{std::max(0.0f, seconds)};
    manager->SetInputLocked(false);
}

}  // namespace

Ref<UIManager> UIManager::Instance() {
    if (instance) return instance;
    // CreateManager may find a manager that has not woken yet. Recording it here is harmless to
    // its OnWake, which turns away only a manager other than the recorded one.
    if (const Ref<engine::Node> node = UIBootstrapper::CreateManager()) instance = node->Get<UIManager>();
    return instance;
}

bool UIManager::HasInstance() {
    return static_cast<bool>(instance);
}

void UIManager::ResetStaticsForPlayMode() {
    instance = {};
    UIInput::Policy = nullptr;
}

void UIManager::Open(const std::string& id, ScreenArgs args) {
    if (id.empty()) {
        base::LogError("[UI] Open 的 id 为空。");
    } else if (!IsInitialized()) {
        base::LogWarning("[UI] Open('{}') 在初始化完成之前被调用，请求已忽略。请改到 OnStart 或更晚的时机再调用。", id);
    } else {
        _requests.AddOpen({id, std::move(args)});
    }
}

void UIManager::Close(const std::string& id) {
    if (id.empty()) return;
    // A screen in the stack gets a close request. For one outside it, calling off the queued open
    // is enough. With neither, the push may still await its commit, so a close is queued all the
    // same and finds the entry in the next update.
    if (_stack.Contains(id) || !_requests.CancelOpen(id)) return _requests.AddClose(id);
    if (logActivity) base::LogInfo("[UI] 取消尚未处理的打开请求：{}", id);
    // No close will run for this id, so its waiter has to be answered here.
    CancelWaiterUnlessOpening(id);
}

std::optional<std::string> UIManager::CloseTop() {
    const UIStackEntry* top = _stack.TopCloseable([this](const std::string& id) {
        // The switch is tested inside the filter, so turning the back key off refuses every entry
        // and CloseTop answers nothing.
        return enableBackKey && UIRegistry::EntryOrDefault(registry, id).allowBackKey;
    });
    if (!top) return std::nullopt;
    // Close only queues here, because the entry is in the stack. The stack does not change, and
    // `top` still holds for the return.
    Close(top->id);
    return top->id;
}

void UIManager::CloseAll(std::optional<UILayer> layer) {
    for (const std::string& id : _stack.OpenIds()) {
        // Closing only queues, so every id from the copied list is still in the stack and Find
        // cannot answer null.
        if (!layer || _stack.Find(id)->layer == *layer) Close(id);
    }
}

UIEffectiveState UIManager::EffectiveState() const {
    return {_policy.CurrentTimeMode(), _policy.CurrentInputMode(), OpenCount()};
}

UIManager::InstanceCounts UIManager::InstanceStats() const {
    return _router ? InstanceCounts{_router->LiveCount(), _router->CachedCount()} : InstanceCounts{};
}

engine::RoutineHandle UIManager::OpenAsync(const std::string& id, ScreenArgs args) {
    Open(id, std::move(args));
    return StartRoutine(WarnUnlessShown(id, WaitUntilShown(id, WaitTimeoutSeconds)));
}

AsyncResult<UIRouter::Screen> UIManager::WaitUntilShown(const std::string& id, float timeoutSeconds) {
    const AsyncResult<UIRouter::Screen> shown;
    const ScreenLookup lookup = [this, id] { return Peek(id); };
    // A routine that could not start would leave the caller waiting forever, so the result is
    // completed as empty. If the routine ended at once, it has completed `shown` already.
    if (!StartRoutine(WatchUntilShown(id, lookup, timeoutSeconds, shown)).IsRunning()) shown.Complete({});
    return shown;
}

void UIManager::Complete(const std::string& id, std::any result) {
    // The result must go out before the close, which cancels whatever waiter is left with an empty
    // result. Completing removes the waiter, so that later cancel finds nothing.
    _resultWaiters.Complete(id, std::move(result));
    Close(id);
}

engine::RoutineHandle UIManager::CloseAsync(const std::string& id) {
    Close(id);
    // Peek takes the screen as it is now, so the wait follows this very instance. Without a live
    // screen the routine ends at once.
    return StartRoutine(WatchUntilHidden(id, Peek(id), WaitTimeoutSeconds));
}

void UIManager::LockInputFor(float seconds) {
    if (Owner().IsActive()) StartRoutine(HoldInputLock(this, seconds));
}

void UIManager::SetInputLocked(bool locked) {
    if (std::exchange(_forceInputLocked, locked) == locked) return;
    // Applied at once, so that the lock does not wait for the next late update.
    ApplyPolicy();
    if (logActivity) base::LogInfo("[UI] 强制输入锁：{}", locked ? "锁定" : "解锁");
}

void UIManager::AssignRegistry(const UIRegistry* newRegistry) {
    if (!newRegistry) return base::LogWarning("[UI] AssignRegistry 收到了 null，已忽略。");
    if (const int live = InstanceStats().live; live > 0) {
        return base::LogWarning(
            "[UI] 已经有 {0} 个界面实例存在，此时切换注册表会让它们的层级配置失效。请先 CloseAll + TrimCache(0)。",
            live);
    }
    registry = newRegistry;
    // Before initialization only the field is set, and Initialize then uses it instead of loading
    // the default asset.
    if (IsInitialized()) MakeRouter();
    if (logActivity) base::LogInfo("[UI] 已切换注册表：{0}（{1} 条配置）", registry->Name(), registry->Count());
}

void UIManager::RegisterFactory(const std::string& id, ScreenFactory factory) {
    if (IsInitialized()) return _router->RegisterFactory(id, std::move(factory));
    base::LogError("[UI] RegisterFactory 必须在 UIManager 初始化之后调用（不要在它唤醒之前调用）。");
}

void UIManager::TrimCache(int keepCount) {
    if (_router) _router->TrimCache(keepCount);
}

AsyncResult<UIRouter::Screen> UIManager::PreloadAsync(const std::string& id) {
    return _router ? _router->PreloadAsync(id) : AsyncResult<UIRouter::Screen>::Completed({});
}

void UIManager::SetPersistent() {
    Owner().KeepAcrossScenes();
    // The layer roots can sit on a node of their own, outside this one, so they are kept
    // separately.
    if (layerRoots) layerRoots->Owner().KeepAcrossScenes();
}

void UIManager::ResetForSceneChange() {
    if (!IsInitialized()) return;
    _requests.Clear();
    // Reset raises no Changed, so no suppressed screen is shown again just before ReleaseAll
    // destroys it. The masks are detached next, while the router still has the screens they belong
    // to.
    _stack.Reset();
    _resultWaiters.CancelAll();
    _masks.DetachAll(*_router);
    _router->ReleaseAll();
    _forceInputLocked = false;
    _policy.ForceRestore();
    // With the stack empty and the forced lock off, this settles the policy on the state without
    // any screen.
    ApplyPolicy();
    if (logActivity) base::LogInfo("[UI] 已重置：所有界面关闭、实例销毁、时间恢复。");
}

void UIManager::SetDebugOverlay(bool visible) {
    if (std::exchange(showDebugOverlay, visible) != visible) DebugOverlay.Raise(visible);
}

std::string UIManager::DiagnosePointer() const {
    return DiagnoseClicks(layerRoots.Get());
}

void UIManager::VisitFields(engine::FieldVisitor& visit) {
    visit("registry", registry);
    visit("layerRoots", layerRoots);
    visit("ensureUiEventHub", ensureUiEventHub);
    visit("logActivity", logActivity);
    visit("showDebugOverlay", showDebugOverlay);
    visit("debugOverlayKey", debugOverlayKey);
    visit("diagnoseKey", diagnoseKey);
    visit("backKey", backKey);
    visit("enableBackKey", enableBackKey);
}

void UIManager::OnWake() {
    if (instance && instance != this) {
        base::LogWarning(
            "[UI] 场景里存在多个 UIManager（'{}' 和 '{}'），已销毁后出现的那个。"
            "检查场景里是不是多摆了一个，或者有一个是从之前的场景带过来的。",
            instance->Name(), Name());
        // Returning before Initialize leaves this one without a router, so its updates do nothing
        // until it is gone.
        Owner().Destroy();
        return;
    }
    instance = this;
    Initialize();
}

void UIManager::OnUpdate() {
    if (!IsInitialized()) return;
    _input.Poll(*this);
    // Closes go first: when a close and an open of the same screen are both queued, the entry is
    // gone by the time CarryOutOpen looks, and the screen gets a new entry at the top instead of
    // counting as reopened.
    _requests.DrainCloses([this](const std::string& id) { GuardedFor(id, [&] { CarryOutClose(id); }); });
    _requests.DrainOpens([this](const UIRequest& request) {
        GuardedFor(request.id, [&] { CarryOutOpen(request); });
        // Stands outside the guarded step, so that an open that failed or threw still answers its
        // waiter. After a success the pending push counts as open and the waiter stays.
        CancelWaiterUnlessOpening(request.id);
    });
}

void UIManager::OnLateUpdate() {
    if (!IsInitialized()) return;
    // The commit comes first because it settles which entries are suppressed, and ApplyPolicy
    // collects demands only from those that are not. The screens tick last, under the policy of
    // this frame.
    _stack.CommitPending();
    ApplyPolicy();
    _router->ForEachLive(
        [](const std::string&, UIRouter::Screen screen) { screen->RunGuarded([&] { screen->Tick(); }); });
}

void UIManager::OnDestroy() {
    // A surplus manager turned away in OnWake ends up here too, and must not clear the reference
    // to the one in service. The policy pointer below is guarded in the same way.
    if (instance == this) instance = {};
    _policy.ForceRestore();
    _stackChanged.Reset();
    if (UIInput::Policy == &_policy) UIInput::Policy = nullptr;
    // Answers everyone still waiting with an empty result, as no close will be carried out any
    // more.
    _resultWaiters.CancelAll();
}

void UIManager::Initialize() {
    if (!registry) registry = engine::Assets::Load<UIRegistry>(UIRegistry::ResourcePath);
    if (!registry) {
        base::LogInfo(
            "[UI] 没有配置 UIRegistry，所有界面将按默认配置打开（Window 层、可缓存、不暂停、非模态）。"
            "建议在资源目录里建一个列出各界面的 UIRegistry。");
    }
    // The layers must stand before MakeRouter, which hands them to the router. Making the router
    // comes last of the setup, since from then on IsInitialized is true and requests are accepted.
    FindOrBuildLayers();
    _stackChanged = _stack.Changed.Subscribe([this] { HandleStackChanged(); });
    // The back key is copied here, so a later change of the field does not reach the reader. The
    // two debugging keys are read from the manager at each poll.
    _input = UIInputReader(backKey);
    UIInput::Policy = &_policy;
    PrepareEventSystem(ensureUiEventHub);
    MakeRouter();
    if (!logActivity) return;
    base::LogInfo("[UI] 初始化完成。注册表：{}，层级：{} 个，根 Canvas 排序 {}",
                  registry ? base::Format("{0} 条", registry->Count()) : "无", UILayerInfo::Count,
                  layerRoots->RootCanvas() ? "已就绪" : "缺失");
}

void UIManager::FindOrBuildLayers() {
    if (!layerRoots) layerRoots = Owner().GetInChildren<UILayerRoots>(engine::Inactive::Include);
    if (!layerRoots) {
        layerRoots = engine::Node::Create(UILayerRoots::RootName)->Add<UILayerRoots>();
        if (logActivity) {
            base::LogInfo("[UI] 没有找到 UILayerRoots，已现场搭建一套兜底层级。建议在场景里手动搭好层级树。");
        }
    }
    layerRoots->EnsureBuilt();
}

void UIManager::MakeRouter() {
    auto router =
        std::make_shared<UIRouter>(layerRoots, std::make_shared<ResourceFolderUIAssetLoader>(registry), registry);
    router->TransitionCompleted = [this](const std::string& id, bool shown) { HandleTransitionCompleted(id, shown); };
    // Factories are registered on the router itself, so without this copy a change of registry
    // would lose them.
    if (_router) _router->CopyFactoriesTo(*router);
    _router = std::move(router);
}

void UIManager::CarryOutOpen(const UIRequest& request) {
    const std::string& id = request.id;
    // Asks for committed entries only. A second open of the same id before the commit therefore
    // pushes again, and CommitPending drops the duplicate.
    const bool reopening = _stack.Contains(id);
    const bool shown = _router->Show(id, request.args);
    // A reopened screen is shown with the new arguments but keeps its entry, its place in the
    // stack and its mask.
    if (reopening) return;
    if (!shown) return ShowFailed.Raise(id);

    const UIRegistry::Entry entry = UIRegistry::EntryOrDefault(registry, id);
    _stack.Push(id, entry.layer, entry.exclusive, request.args);
    _masks.Attach(*_router, entry, [self = Ref(this), id] { self->Close(id); });
    if (!logActivity) return;
    base::LogInfo("[UI] 打开 '{}'（{}{}{}）", id, entry.layer, entry.exclusive ? "，独占" : "",
                  entry.modal ? "，模态" : "");
}

void UIManager::CarryOutClose(const std::string& id) {
    // The screen may have left the stack since the close was queued, and then there is nothing to
    // undo.
    if (!_stack.Contains(id)) return;
    _resultWaiters.Cancel(id);
    _masks.Detach(*_router, id);
    // Removing raises Changed, which brings back the screens this one covered before it starts to
    // hide. The id is no longer listed by then, so the synchronization leaves this screen to the
    // router call below.
    _stack.Remove(id);
    _router->HideAndMaybeRelease(id);
    if (logActivity) base::LogInfo("[UI] 关闭 '{}'", id);
}

void UIManager::SynchronizeSuppression(const std::string& id) {
    const UIRouter::Screen screen = Peek(id);
    // The ids were copied before the loop, and a hook of an earlier screen may have changed the
    // stack since.
    if (!screen || !_stack.Contains(id)) return;
    // A copy, because Hide and Show may run screen code that changes the stack, which would leave
    // a pointer to the entry dangling.
    const UIStackEntry entry = *_stack.Find(id);
    const bool away = screen->ScreenState() == ScreenState::Hidden || screen->ScreenState() == ScreenState::Hiding;
    // Acts only where flag and state disagree, so repeated runs are harmless. Say A is shown and
    // an exclusive B is committed on its layer: A is suppressed but not away, and is hidden. Once
    // B is removed, A is away but not suppressed, and is shown with the arguments of its push.
    if (entry.suppressed && !away) {
        _router->Hide(id);
        if (logActivity) base::LogInfo("[UI] 压制 '{}'（被同层的独占界面盖住）", id);
    } else if (!entry.suppressed && away) {
        _router->Show(id, entry.lastArgs);
        if (logActivity) base::LogInfo("[UI] 恢复 '{}'", id);
    }
    _masks.SetShown(id, entry.IsActive());
}

void UIManager::HandleStackChanged() {
    for (const std::string& id : _stack.OpenIds()) GuardedFor(id, [&] { SynchronizeSuppression(id); });
    // Raised after the loop, so that listeners find every open screen already told to hide or
    // show.
    StackChanged.Raise();
}

void UIManager::HandleTransitionCompleted(const std::string& id, bool shown) {
    (shown ? ScreenOpened : ScreenClosed).Raise(id);
    if (logActivity) base::LogInfo("[UI] 界面 '{}' {}", id, shown ? "已完全显示" : "已完全隐藏");
}

void UIManager::ApplyPolicy() {
    _policy.Apply(_stack.CollectStateSources(), _forceInputLocked, logActivity);
}

void UIManager::CancelWaiterUnlessOpening(const std::string& id) {
    // Covers a refused, failed or called-off open alike: with no entry, no pending push and no
    // queued open, nothing would ever answer the waiter.
    if (!IsOpen(id) && !_requests.HasOpen(id)) _resultWaiters.Cancel(id);
}

UIRouter::Screen UIManager::Peek(const std::string& id) const {
    return _router ? _router->Peek(id) : nullptr;
}

void UIManager::WarnWrongType(const std::string& id, const UIScreenBehaviour& screen, const std::type_info& expected) {
    base::LogWarning("[UI] 界面 '{}' 的实际类型是 {}，不是 {}。", id, screen.ClassName(), base::TypeName(expected));
}

}  // namespace ui
