#pragma once

#include <string_view>

#include "base/event.h"
#include "base/format.h"

namespace base {

BASE_ENUM(LogLevel, Info, Warning, Error, Exception);

void Log(LogLevel level, std::string_view message);

/// Subscribes to every message. A listener may log: that message is delivered once the current one has been.
Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener);

/// Whether messages are also written to standard error, as they are at first.
void SetLogEcho(bool echo);

// With one argument these write the text as it is; with more, the first is a literal for `Format`.

inline void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}

inline void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}

inline void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

template <class First, class... Rest>
void LogInfo(FormatText<First, Rest...> text, const First& first, const Rest&... rest) {
    LogInfo(Format<First, Rest...>(text, first, rest...));
}

template <class First, class... Rest>
void LogWarning(FormatText<First, Rest...> text, const First& first, const Rest&... rest) {
    LogWarning(Format<First, Rest...>(text, first, rest...));
}

template <class First, class... Rest>
void LogError(FormatText<First, Rest...> text, const First& first, const Rest&... rest) {
    LogError(Format<First, Rest...>(text, first, rest...));
}

}  // namespace base
