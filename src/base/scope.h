#pragma once

#include <utility>

namespace base {

/// Runs an action when the scope is left, by whatever way.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

/// Raises a re-entry flag for the length of a scope.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

/// True the first time it is called on a latch: `if (FirstTime(_warnedNoDeck)) LogWarning(...)`.
inline bool FirstTime(bool& latch) {
    return !std::exchange(latch, true);
}

}  // namespace base
