#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"

namespace ui {

/// A value that arrives once, now or later. Copies share it. A routine waits for it with `co_await result.Wait()`.
template <class T>
class AsyncResult {
public:
    static AsyncResult Completed(T value) {
        AsyncResult result;
        result.Complete(std::move(value));
        return result;
    }

    bool IsDone() const { return _shared->value.has_value(); }
    /// Throws until it is done.
    const T& Value() const { return _shared->value.value(); }
    engine::Routine Wait() const { return WaitFor(*this); }

    /// Calls back as soon as it is done, which may be at once.
    void Then(std::function<void(const T&)> callback) const {
        if (IsDone()) return callback(Value());
        _shared->callbacks.push_back(std::move(callback));
    }

    /// Only the first call counts.
    void Complete(T value) const {
        if (IsDone()) return;
        const std::shared_ptr<Shared> shared = _shared;
        shared->value.emplace(std::move(value));
        for (const auto& callback : std::exchange(shared->callbacks, {})) callback(*shared->value);
    }

private:
    struct Shared {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> callbacks;
    };

    static engine::Routine WaitFor(AsyncResult result) {
        while (!result.IsDone()) co_await engine::NextFrame{};
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace ui
