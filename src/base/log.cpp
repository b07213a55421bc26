/*
 * Echoes a message to standard error, unless that is switched off, and then raises it to the
 * listeners. The state is one static object. A message logged by a listener waits in its queue,
 * and the outermost Log call empties that queue before returning, so deliveries never nest. The
 * current message's origin is set before each delivery for listeners to ask for.
 */
#include "base/log.h"

#include <cstdio>
#include <vector>

#include "base/guarded.h"
#include "base/log_origin.h"
#include "base/scope.h"

namespace base {
namespace {

/// Stops a listener that answers every message with another.
constexpr size_t MaxMessagesFromListeners = 64;

struct PendingMessage {
    LogLevel level;
    std::string text;
    // Kept with the text, because the logging call has returned by the time of delivery.
    StackTrace origin;
};

struct LogState {
    Event<LogLevel, std::string_view> written;
    std::vector<PendingMessage> pending;
    /// Of the message being delivered.
    StackTrace origin;
    bool delivering = false;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void Echo(LogLevel level, std::string_view message) {
    if (!State().echo) return;
    // The letters follow the declaration order of LogLevel, so Error, 2, prints E. The explicit
    // length is needed because a view may lack a final zero.
    std::fprintf(stderr, "[%c] %.*s\n", "IWEX"[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    Echo(level, message);
    LogState& state = State();
    StackTrace origin = level == LogLevel::Info ? StackTrace() : StackTrace::Capture();
    if (state.delivering) {
        // Delivered entries stay in the queue until the end, so the limit covers all that
        // listeners log during one outer call. Messages beyond it are only echoed.
        if (state.pending.size() < MaxMessagesFromListeners)
            state.pending.push_back({level, std::string(message), origin});
        return;
    }
    const ScopedFlag delivering(state.delivering);
    state.origin = std::move(origin);
    state.written.Raise(level, message);
    for (size_t i = 0; i < state.pending.size(); ++i) {
        // A copy, as a listener that logs may grow the vector and move its elements.
        const PendingMessage next = state.pending[i];
        state.origin = next.origin;
        state.written.Raise(next.level, next.text);
    }
    state.pending.clear();
}

Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
    return State().written.Subscribe([listener = std::move(listener)](LogLevel level, std::string_view message) {
        // The failure is echoed and not logged, since logging it would call the same listener
        // again. Catching it here lets the remaining listeners get the message.
        if (const auto failure = Attempt([&] { listener(level, message); })) Echo(LogLevel::Exception, failure->Text());
    });
}

const StackTrace& OriginOfCurrentMessage() {
    return State().origin;
}

void SetLogEcho(bool echo) {
    State().echo = echo;
}

}  // namespace base
