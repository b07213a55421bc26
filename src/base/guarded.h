#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"

namespace base {

/// What a caught exception said.
struct Failure {
    std::string typeName;
    std::string message;

    /// Call only inside a catch block.
    static Failure OfCurrentException();

    /// "TypeName: message"
    std::string Text() const { return typeName + ": " + message; }
};

/// Runs a step and hands back what it threw, for callers that word the report themselves.
template <class Step>
[[nodiscard]] std::optional<Failure> Attempt(Step&& step) {
    try {
        step();
        return std::nullopt;
    } catch (...) {
        return Failure::OfCurrentException();
    }
}

/// Runs a step; when it throws, logs `prefix` + "TypeName: message" and answers false.
template <class Step>
bool Guarded(std::string_view prefix, Step&& step, LogLevel level = LogLevel::Error) {
    const std::optional<Failure> failure = Attempt(step);
    if (failure) Log(level, std::string(prefix) + failure->Text());
    return !failure;
}

}  // namespace base
