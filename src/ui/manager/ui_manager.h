#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "engine/scene/one_per_node.h"
#include "ui/manager/modal_masks.h"
#include "ui/manager/request_queue.h"
#include "ui/manager/result_waiters.h"
#include "ui/manager/ui_input_reader.h"
#include "ui/manager/ui_stack.h"
#include "ui/screens/ui_router.h"
#include "ui/screens/ui_state_policy.h"

namespace ui {

/// The scene's one screen manager. `Open` and `Close` only queue a request, which is carried out in its next update,
/// closes first. Its late update then commits the stack, holds the clock to what the open screens demand, and starts
/// their transitions. It goes with its scene, and gives the clock back as it does.
class UIManager final : public engine::Component, public engine::OnePerNode<UIManager> {
public:
    struct InstanceCounts {
        int live = 0;
        int cached = 0;
    };

    /// Left empty, the asset "UIRegistry".
    const UIRegistry* registry = nullptr;
    /// Left empty, found on or below this node, or built.
    engine::Ref<UILayerRoots> layerRoots;
    /// Gives the scene an event system when it has none.
    bool ensureUiEventHub = true;
    bool logActivity = false;
    bool showDebugOverlay = false;
    engine::Key debugOverlayKey = engine::Key::F1;
    engine::Key diagnoseKey = engine::Key::F2;
    engine::Key backKey = engine::Key::Escape;
    bool enableBackKey = true;

    /// A screen has finished its transition.
    base::Event<const std::string&> ScreenOpened, ScreenClosed;
    /// An open request found no screen.
    base::Event<const std::string&> ShowFailed;
    base::Event<> StackChanged;
    base::Event<bool> DebugOverlay;

    /// Made on demand; empty only while the scene is torn down.
    static engine::Ref<UIManager> Instance();
    /// Never makes one.
    static bool HasInstance();
    static void ResetStaticsForPlayMode();

    // Requests.

    void Open(const std::string& id, ScreenArgs args = {});
    /// Calls off an open that is still queued, if the screen is not in the stack.
    void Close(const std::string& id);
    /// Closes the newest screen that allows the back key, and answers its id.
    std::optional<std::string> CloseTop();
    void CloseAll(std::optional<UILayer> layer = {});

    // Queries.

    /// From when its open is carried out until its close is, whatever its fades are doing.
    bool IsOpen(const std::string& id) const { return _stack.ContainsOrPending(id); }
    bool IsVisible(const std::string& id) const { return _stack.Contains(id) && !_stack.IsSuppressed(id); }
    bool IsLayerOpen(UILayer layer) const { return _stack.IsLayerOpen(layer); }
    int OpenCount() const { return _stack.Count(); }
    const UIStack& Stack() const { return _stack; }
    std::string DescribeStack() const { return _stack.Describe(); }
    UIEffectiveState EffectiveState() const;
    InstanceCounts InstanceStats() const;
    const UIRegistry* Registry() const { return registry; }

    /// The live screen, open or cached. Empty when there is none, and after a warning when it is not a `T`.
    template <class T>
    engine::Ref<T> Get(const std::string& id) const {
        const UIRouter::Screen screen = Peek(id);
        const engine::Ref<T> typed = screen.As<T>();
        if (screen && !typed) WarnWrongType(id, *screen, typeid(T));
        return typed;
    }

    // Waiting, on the real clock. A routine can `co_await` the handles.

    /// Over when the screen is fully shown, or after five seconds.
    engine::RoutineHandle OpenAsync(const std::string& id, ScreenArgs args = {});
    /// What the screen hands to `Complete`; `T{}` when it closes without, or never opens.
    template <class T>
    AsyncResult<T> OpenAsync(const std::string& id, ScreenArgs args = {}) {
        const AsyncResult<T> result = _resultWaiters.Add<T>(id);
        Open(id, std::move(args));
        CancelWaiterUnlessOpening(id);
        return result;
    }
    /// Empty when the time runs out.
    AsyncResult<UIRouter::Screen> WaitUntilShown(const std::string& id, float timeoutSeconds);
    /// Hands the result to whoever waits for it, and closes the screen.
    void Complete(const std::string& id, std::any result);
    /// Over when the screen is hidden or gone, or after five seconds.
    engine::RoutineHandle CloseAsync(const std::string& id);

    /// Locks are not counted: of two that overlap, the first to end unlocks.
    void LockInputFor(float seconds);
    void SetInputLocked(bool locked);
    bool IsInputLocked() const { return _forceInputLocked; }

    // Administration.

    /// Refused while any screen is live.
    void AssignRegistry(const UIRegistry* newRegistry);
    void RegisterFactory(const std::string& id, ScreenFactory factory);
    void TrimCache(int keepCount);
    AsyncResult<UIRouter::Screen> PreloadAsync(const std::string& id);
    void SetPersistent();
    /// Destroys every screen at once and gives the clock back.
    void ResetForSceneChange();

    // Debugging.

    bool LogActivity() const { return logActivity; }
    void SetLogActivity(bool log) { logActivity = log; }
    bool IsDebugOverlayVisible() const { return showDebugOverlay; }
    void SetDebugOverlay(bool visible);
    void ToggleDebugOverlay() { SetDebugOverlay(!showDebugOverlay); }
    engine::Key DebugOverlayKey() const { return debugOverlayKey; }
    engine::Key DiagnoseKey() const { return diagnoseKey; }
    /// Logs and answers a report on why the UI under the mouse does or does not take clicks.
    std::string DiagnosePointer() const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    int UpdateOrder() const override { return -10000; }
    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Initialize();
    void FindOrBuildLayers();
    void MakeRouter();
    bool IsInitialized() const { return _router != nullptr; }

    void CarryOutOpen(const UIRequest& request);
    void CarryOutClose(const std::string& id);
    void SynchronizeSuppression(const std::string& id);
    void HandleStackChanged();
    void HandleTransitionCompleted(const std::string& id, bool shown);
    void ApplyPolicy();
    void CancelWaiterUnlessOpening(const std::string& id);

    UIRouter::Screen Peek(const std::string& id) const;
    static void WarnWrongType(const std::string& id, const UIScreenBehaviour& screen, const std::type_info& expected);

    std::shared_ptr<UIRouter> _router;
    UIStack _stack{[this](const std::string& id) { return Peek(id).Get(); }};
    UIStatePolicy _policy;
    UIInputReader _input;
    RequestQueue _requests;
    ModalMasks _masks;
    ResultWaiters _resultWaiters;
    base::Subscription _stackChanged;
    bool _forceInputLocked = false;
};

}  // namespace ui
