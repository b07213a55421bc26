#pragma once

#include <any>
#include <map>
#include <string>
#include <typeinfo>

#include "ui/screens/async_result.h"

namespace ui {

/// Those who wait for a screen to hand back a result, at most one for each id.
class ResultWaiters {
public:
    /// An earlier waiter of the id gets no result. No result reads as `T{}`, as does, after a warning, another type.
    template <class T>
    AsyncResult<T> Add(const std::string& id) {
        const AsyncResult<T> typed;
        AddUntyped(id).Then([typed, id](const std::any& result) {
            const T* value = std::any_cast<T>(&result);
            if (!value && result.has_value()) WarnWrongType(id, result.type(), typeid(T));
            typed.Complete(value ? *value : T{});
        });
        return typed;
    }

    void Complete(const std::string& id, std::any result);
    /// Completes with no result.
    void Cancel(const std::string& id) { Complete(id, {}); }
    void CancelAll();

private:
    AsyncResult<std::any> AddUntyped(const std::string& id);
    static void WarnWrongType(const std::string& id, const std::type_info& actual, const std::type_info& expected);

    std::map<std::string, AsyncResult<std::any>> _waiters;
};

}  // namespace ui
