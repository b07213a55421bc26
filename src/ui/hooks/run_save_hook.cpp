/*
 * Passes a save request to the subscribers, and warns and answers false when there is none or one
 * throws.
 */
#include "ui/hooks/run_save_hook.h"

#include "base/guarded.h"

namespace ui {

bool RunSaveHook::RequestSave() {
    if (!ShouldCallSubscriber(IsConnected())) {
        base::LogWarning(
            "[存档] 保存钩子未接：存档功能尚未接入（把 保存函数订阅到 RunSaveHook.OnSaveRequested 接上即可）。"
            "这一次「保存」没有发生，游戏继续。");
        return false;
    }
    return base::Guarded(
        "[存档] 保存钩子抛异常（这次没存上，游戏继续）：", [] { OnSaveRequested.Raise(); }, base::LogLevel::Warning);
}

}  // namespace ui
