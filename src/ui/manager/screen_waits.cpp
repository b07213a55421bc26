/*
 * Polls a screen once a frame until it reaches the awaited state or a real-clock deadline passes.
 * WatchUntilShown reports through an AsyncResult, which WarnUnlessShown awaits to log an open that
 * came to nothing. WatchUntilHidden only ends, and whoever holds the routine waits for that.
 */
#include "ui/manager/screen_waits.h"

#include <algorithm>

#include "base/log.h"
#include "base/scope.h"
#include "engine/clock.h"

namespace ui {

using engine::Clock;
using engine::Routine;

Routine WatchUntilShown(std::string id, ScreenLookup lookup, float timeoutSeconds,
                        AsyncResult<UIRouter::Screen> shown) {
    constexpr float ShortestTimeout = 0.1f;
    // Runs on every way out, also when a stopped routine is destroyed. After a success it relies
    // on the first completion being the one that counts.
    const base::ScopeExit giveUp([shown] { shown.Complete({}); });
    const double deadline = Clock::RealTime() + std::max(ShortestTimeout, timeoutSeconds);
    UIRouter::Screen screen = lookup();
    while (!(screen && screen->IsFullyShown()) && Clock::RealTime() < deadline) {
        co_await engine::NextFrame{};
        // Looked up afresh each frame, since the screen may only come to exist during the wait.
        screen = lookup();
    }
    if (!screen) co_return;
    if (screen->IsFullyShown()) co_return shown.Complete(screen);
    base::LogWarning(
        "[UI] 等待界面 '{0}' 完全显示超时（{1} 秒），当前状态：{2}。检查它的 OnShow 里是不是有永不结束的循环。", id,
        timeoutSeconds, screen->ScreenState());
}

Routine WarnUnlessShown(std::string id, AsyncResult<UIRouter::Screen> shown) {
    co_await shown.Wait();
    if (!shown.Value()) base::LogWarning("[UI] OpenAsync('{}') 等待超时或界面创建失败。", id);
}

Routine WatchUntilHidden(std::string id, UIRouter::Screen screen, float timeoutSeconds) {
    const double deadline = Clock::RealTime() + timeoutSeconds;
    while (screen && screen->ScreenState() != ScreenState::Hidden) {
        if (Clock::RealTime() > deadline) {
            base::LogWarning("[UI] 等待界面 '{0}' 关闭超时（{1} 秒）。检查它的 OnHide 里是不是有永不结束的循环。", id,
                             timeoutSeconds);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace ui
