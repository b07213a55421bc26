#include "base/log.h"

#include <cstdio>
#include <vector>

#include "base/guarded.h"
#include "base/scope.h"

namespace base {
namespace {

/// Stops a listener that answers every message with another.
constexpr size_t MaxMessagesFromListeners = 64;

struct LogState {
    Event<LogLevel, std::string_view> written;
    std::vector<std::pair<LogLevel, std::string>> pending;
    bool delivering = false;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void Echo(LogLevel level, std::string_view message) {
    if (!State().echo) return;
    std::fprintf(stderr, "[%c] %.*s\n", "IWEX"[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    Echo(level, message);
    LogState& state = State();
    if (state.delivering) {
        if (state.pending.size() < MaxMessagesFromListeners) state.pending.emplace_back(level, message);
        return;
    }
    const ScopedFlag delivering(state.delivering);
    state.written.Raise(level, message);
    for (size_t i = 0; i < state.pending.size(); ++i) {
        const auto next = state.pending[i];
        state.written.Raise(next.first, next.second);
    }
    state.pending.clear();
}

Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
    return State().written.Subscribe([listener = std::move(listener)](LogLevel level, std::string_view message) {
        if (const auto failure = Attempt([&] { listener(level, message); })) Echo(LogLevel::Exception, failure->Text());
    });
}

void SetLogEcho(bool echo) {
    State().echo = echo;
}

}  // namespace base
