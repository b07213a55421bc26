/*
 * Keeps at most one live screen per id and leads it from creation to release. GetOrCreate looks
 * for a live one, then builds from a factory or else from the loader's template, and both ways
 * meet in BringUp, which enters the screen in `_live`. Closing a screen releases it or puts it at
 * the end of `_closedOrder`, from whose front TrimCache evicts. The router must be owned by a
 * `shared_ptr`, because its callbacks reach it through `weak_from_this`.
 */
#include "ui/screens/ui_router.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/text.h"
#include "engine/scene/template.h"
#include "engine/widgets/builders.h"
#include "ui/layers/ui_layer_roots.h"
#include "ui/layers/ui_mask_button.h"
#include "ui/screens/ui_asset_loader.h"

namespace ui {

using engine::Ref;

UIRouter::UIRouter(Ref<UILayerRoots> layers, std::shared_ptr<IUIAssetLoader> loader, const UIRegistry* registry)
    : _layers(layers), _loader(std::move(loader)), _registry(registry) {}

bool UIRouter::Show(const std::string& id, const ScreenArgs& args) {
    const Screen screen = GetOrCreate(id);
    if (!screen) return false;
    screen->RequestShow(args, screen->IsFullyShown());
    return true;
}

void UIRouter::Hide(const std::string& id) {
    if (const Screen screen = Peek(id)) screen->RequestHide();
}

void UIRouter::HideAndMaybeRelease(const std::string& id) {
    const Screen screen = Peek(id);
    if (!screen) return;
    screen->RequestHide();
    if (!ResolveEntry(id).cached) return Release(id);
    // Removing the id first keeps it in the list once and moves it to the end, so the front is the
    // screen that was closed longest ago.
    std::erase(_closedOrder, id);
    _closedOrder.push_back(id);
}

UIRouter::Screen UIRouter::Peek(const std::string& id) {
    const auto found = _live.find(id);
    if (found == _live.end()) return {};
    if (found->second) return found->second;
    // The entry is there but its reference is empty, so the lookup also clears the id from both
    // books and a new screen can be built.
    Forget(id);
    return {};
}

UIRouter::Screen UIRouter::GetOrCreate(const std::string& id) {
    if (const Screen screen = Peek(id)) {
        // A screen that is wanted again leaves the closed list, or TrimCache could evict it while
        // it is in use.
        std::erase(_closedOrder, id);
        return screen;
    }
    // An id that failed is refused without another try, which spares a repeated load and log line
    // at each request. Registering a factory for it or calling ReleaseAll lifts this.
    if (id.empty() || _failed.contains(id)) return {};
    if (HasFactory(id)) return InstantiateFromFactory(id, _factories.at(id));
    const UIRegistry::Entry entry = ResolveEntry(id);
    return InstantiateScreen(id, _loader->LoadTemplate(entry.id), entry);
}

AsyncResult<UIRouter::Screen> UIRouter::PreloadAsync(const std::string& id) {
    if (const Screen screen = Peek(id); screen || _failed.contains(id)) return AsyncResult<Screen>::Completed(screen);
    // A second request during a load shares the first one's result, so one load makes one screen.
    if (const auto inFlight = _loading.find(id); inFlight != _loading.end()) return inFlight->second;

    const AsyncResult<const engine::Template*> loading = _loader->LoadTemplateAsync(ResolveEntry(id).id);
    // The entry must exist before Then is called: a loader that is already done calls back at
    // once, and FinishPreload erases the entry. Made afterwards, it would stay and answer later
    // preloads with an old result. `preload` is a copy that shares the value, so it survives the
    // erase.
    const AsyncResult<Screen> preload = _loading[id];
    loading.Then([weakSelf = weak_from_this(), id, preload](const engine::Template* source) {
        const std::shared_ptr<UIRouter> self = weakSelf.lock();
        // Completes with null when the router is gone, so that whoever waits for the preload does
        // not wait forever.
        preload.Complete(self ? self->FinishPreload(id, source) : nullptr);
    });
    return preload;
}

void UIRouter::Release(const std::string& id) {
    const Screen screen = Peek(id);
    if (!screen) return;
    // The screen leaves the books before it is disposed of, so code that runs during the disposal
    // and asks for this id no longer finds it. The local reference keeps it reachable for the
    // steps below.
    Forget(id);
    _loading.erase(id);
    _failed.erase(id);
    screen->RequestDispose();
    screen->Owner().Destroy();
    _loader->Release(id);
}

void UIRouter::TrimCache(int keepCount) {
    keepCount = std::max(keepCount, 0);
    while (CachedCount() > keepCount) {
        // A copy, because the next line erases the element. Erasing it here also moves the loop on
        // when Release finds no screen and returns early.
        const std::string id = _closedOrder.front();
        _closedOrder.erase(_closedOrder.begin());
        base::LogInfo("[UI] 淘汰缓存界面 '{0}'（缓存上限 {1}）", id, keepCount);
        Release(id);
    }
}

void UIRouter::ReleaseAll() {
    ForEachLive([this](const std::string& id, Screen) { Release(id); });
    // Drops what the loop passed over, such as entries with an empty reference, along with
    // unfinished loads and remembered failures. Factories stay registered.
    _live.clear();
    _closedOrder.clear();
    _loading.clear();
    _failed.clear();
}

void UIRouter::RegisterFactory(const std::string& id, ScreenFactory factory) {
    if (id.empty()) {
        base::LogError("[UI] RegisterFactory 的 id 为空。");
    } else if (factory) {
        _factories[id] = std::move(factory);
        // A new factory gives an id that failed before another chance.
        _failed.erase(id);
    } else {
        // An empty factory unregisters the id, which then goes back to its template.
        _factories.erase(id);
    }
}

void UIRouter::CopyFactoriesTo(UIRouter& target) const {
    // A factory that the target already has under the same id is replaced; its others stay.
    for (const auto& [id, factory] : _factories) target._factories[id] = factory;
}

Ref<UIMaskButton> UIRouter::AttachMask(const UIRegistry::Entry& entry, std::function<void()> onMaskClick) {
    const Ref<UIMaskButton> mask = _layers->RentMask();
    _layers->ApplyMaskVisual(mask, entry.maskAlpha);
    mask->SetClickHandler(std::move(onMaskClick));
    return mask;
}

void UIRouter::DetachMask(Ref<UIMaskButton> mask) {
    if (_layers) _layers->ReturnMask(mask);
}

void UIRouter::ForEachLive(const std::function<void(const std::string&, Screen)>& callback) const {
    // Walks a copy, because a callback may erase from `_live`, as Release does for ReleaseAll.
    const auto snapshot = _live;
    for (const auto& [id, screen] : snapshot) {
        if (screen) callback(id, screen);
    }
}

std::string UIRouter::DescribeLive() const {
    std::vector<std::string> items;
    ForEachLive([&](const std::string& id, Screen screen) {
        items.push_back(base::Format("{}({})", id, screen->ScreenState()));
    });
    return items.empty() ? "（没有任何界面实例）" : base::Join(items, "，");
}

UIRegistry::Entry UIRouter::ResolveEntry(const std::string& id) {
    // The insert comes last, so only ids missing from an existing registry are recorded, and each
    // is warned about once per router.
    if (_registry && !_registry->Contains(id) && _warnedUnregistered.insert(id).second) {
        base::LogWarning(
            "[UI] 界面 '{}' 没有在 UIRegistry 里注册，已按默认配置打开（Window 层、可缓存、不暂停、非模态）。"
            "建议补上注册条目。",
            id);
    }
    return UIRegistry::EntryOrDefault(_registry, id);
}

UIRouter::Screen UIRouter::InstantiateScreen(const std::string& id, const engine::Template* source,
                                             const UIRegistry::Entry& entry) {
    if (!source) return MarkFailed(id);
    const Ref<engine::Node> node = source->Instantiate(_layers->GetLayerRoot(entry.layer));
    node->SetName("UI_" + id);
    if (const Screen screen = node->Get<UIScreenBehaviour>()) return BringUp(id, screen, entry);
    base::LogError(
        "[UI] 界面 '{}' 的模板根节点上没有 UIScreenBehaviour 的子类。"
        "所有界面都必须继承 UIScreenBehaviour，否则框架无法管理它的生命周期。",
        id);
    // Without this the instance would stay under the layer with nothing to manage it.
    node->Destroy();
    return MarkFailed(id);
}

// Takes the factory by value, so one that registers another for its own id while it runs does not
// destroy itself.
UIRouter::Screen UIRouter::InstantiateFromFactory(const std::string& id, ScreenFactory factory) {
    const UIRegistry::Entry entry = ResolveEntry(id);
    Ref<IUIScreen> made;
    if (const auto failure = base::Attempt([&] { made = factory(); })) {
        base::LogError("[UI] 界面 '{}' 的工厂方法抛出异常：{}", id, failure->message);
        base::Log(base::LogLevel::Exception, failure->Text());
    } else if (!made) {
        base::LogError("[UI] 界面 '{}' 的工厂返回了 null。", id);
    } else if (const Screen screen = made.As<UIScreenBehaviour>(); !screen || screen->IsDoomed()) {
        base::LogError("[UI] 界面 '{}' 的工厂返回的对象不是 UIScreenBehaviour。", id);
    } else {
        return BringUp(id, screen, entry);
    }
    return MarkFailed(id);
}

UIRouter::Screen UIRouter::BringUp(const std::string& id, Screen screen, const UIRegistry::Entry& entry) {
    // A factory may have made the screen anywhere, so it is moved under its layer here; one built
    // from a template is there already.
    screen->Owner().SetParent(_layers->GetLayerRoot(entry.layer));
    screen->Owner().transform = engine::place::Stretched();
    screen->Configure(id, entry.layer, entry.fadeInDuration, entry.fadeOutDuration);
    // Holds the router weakly and reads `TransitionCompleted` at the time of the call, so a
    // handler set after the screen was made is still reached.
    screen->_transitionCompletedCallback = [weakSelf = weak_from_this(), id](bool shown) {
        const std::shared_ptr<UIRouter> self = weakSelf.lock();
        if (self && self->TransitionCompleted) self->TransitionCompleted(id, shown);
    };

    // This failure is not remembered: the next request tries again.
    if (const auto failure = base::Attempt([&] { screen->Bootstrap(); })) {
        base::LogError(
            "[UI] 界面 '{}' 初始化失败（OnCreate 里抛了异常），这个界面不会被显示，但其它界面不受影响。"
            "请检查下面这个堆栈：",
            id);
        base::Log(base::LogLevel::Exception, failure->Text());
        screen->Owner().Destroy();
        return {};
    }
    // Entered only after Bootstrap has succeeded, so Peek cannot hand out a half-made screen.
    return _live[id] = screen;
}

UIRouter::Screen UIRouter::FinishPreload(const std::string& id, const engine::Template* source) {
    // Comes first, so that no outcome below leaves the id marked as loading.
    _loading.erase(id);
    Screen screen = Peek(id);
    // A Show during the load may have built the screen already; that one is returned, and the
    // loaded template is not instantiated a second time.
    if (screen || !_layers) return screen;
    base::Guarded(
        "[UI] 预加载失败：", [&] { screen = InstantiateScreen(id, source, ResolveEntry(id)); },
        base::LogLevel::Exception);
    return screen;
}

UIRouter::Screen UIRouter::MarkFailed(const std::string& id) {
    _failed.insert(id);
    return {};
}

void UIRouter::Forget(const std::string& id) {
    std::erase(_closedOrder, id);
    _live.erase(id);
}

}  // namespace ui
