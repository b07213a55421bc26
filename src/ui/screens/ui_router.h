#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/screens/async_result.h"
#include "ui/screens/ui_registry.h"
#include "ui/screens/ui_screen_behaviour.h"

namespace ui {

class IUIAssetLoader;
class UILayerRoots;
class UIMaskButton;

/// Builds a screen in code. What it returns must be a `UIScreenBehaviour`.
using ScreenFactory = std::function<engine::Ref<IUIScreen>()>;

/// Owns the screen instances by id: makes each on first use, puts it on its layer, and keeps closed ones for reuse. An
/// id that has no usable template or factory is remembered as failed and not tried again. Hold it by `shared_ptr`.
class UIRouter : public std::enable_shared_from_this<UIRouter> {
public:
    using Screen = engine::Ref<UIScreenBehaviour>;

    std::function<void(const std::string& id, bool shown)> TransitionCompleted;

    UIRouter(engine::Ref<UILayerRoots> layers, std::shared_ptr<IUIAssetLoader> loader, const UIRegistry* registry);

    /// False when no screen could be had.
    bool Show(const std::string& id, const ScreenArgs& args);
    void Hide(const std::string& id);
    /// A screen that is not cached is released at once, without its hide transition.
    void HideAndMaybeRelease(const std::string& id);

    /// Never creates.
    Screen Peek(const std::string& id);
    Screen GetOrCreate(const std::string& id);
    AsyncResult<Screen> PreloadAsync(const std::string& id);

    void Release(const std::string& id);
    /// Releases closed screens, the longest closed first, until at most this many are left.
    void TrimCache(int keepCount);
    /// Also forgets which ids have failed.
    void ReleaseAll();

    /// An empty factory removes the id's.
    void RegisterFactory(const std::string& id, ScreenFactory factory);
    bool HasFactory(const std::string& id) const { return _factories.contains(id); }
    void CopyFactoriesTo(UIRouter& target) const;

    engine::Ref<UIMaskButton> AttachMask(const UIRegistry::Entry& entry, std::function<void()> onMaskClick);
    void DetachMask(engine::Ref<UIMaskButton> mask);

    /// The callback may create and release screens.
    void ForEachLive(const std::function<void(const std::string&, Screen)>& callback) const;
    int LiveCount() const { return static_cast<int>(_live.size()); }
    int CachedCount() const { return static_cast<int>(_closedOrder.size()); }
    std::string DescribeLive() const;

private:
    UIRegistry::Entry ResolveEntry(const std::string& id);
    Screen InstantiateScreen(const std::string& id, const engine::Template* source, const UIRegistry::Entry& entry);
    Screen InstantiateFromFactory(const std::string& id, ScreenFactory factory);
    Screen BringUp(const std::string& id, Screen screen, const UIRegistry::Entry& entry);
    Screen FinishPreload(const std::string& id, const engine::Template* source);
    Screen MarkFailed(const std::string& id);
    void Forget(const std::string& id);

    engine::Ref<UILayerRoots> _layers;
    std::shared_ptr<IUIAssetLoader> _loader;
    const UIRegistry* _registry;
    std::map<std::string, Screen> _live;
    /// The cached screens that are closed, the longest closed first.
    std::vector<std::string> _closedOrder;
    std::map<std::string, AsyncResult<Screen>> _loading;
    std::set<std::string> _failed;
    std::set<std::string> _warnedUnregistered;
    std::map<std::string, ScreenFactory> _factories;
};

}  // namespace ui
