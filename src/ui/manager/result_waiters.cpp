/*
 * Hands each result to the one waiter of its id, taking the waiter out of the map before
 * completing it.
 */
#include "ui/manager/result_waiters.h"

#include "base/log.h"

namespace ui {

void ResultWaiters::Complete(const std::string& id, std::any result) {
    if (const auto waiter = _waiters.extract(id)) waiter.mapped().Complete(std::move(result));
}

void ResultWaiters::CancelAll() {
    // The map is emptied first, so a waiter added meanwhile neither disturbs the loop nor gets
    // cancelled.
    for (const auto& [id, waiter] : std::exchange(_waiters, {})) waiter.Complete({});
}

AsyncResult<std::any> ResultWaiters::AddUntyped(const std::string& id) {
    Cancel(id);
    return _waiters[id];
}

void ResultWaiters::WarnWrongType(const std::string& id, const std::type_info& actual, const std::type_info& expected) {
    base::LogWarning("[UI] 界面 '{}' 返回的结果类型是 {}，与期望的 {} 不符，已返回 default。", id,
                     base::TypeName(actual), base::TypeName(expected));
}

}  // namespace ui
