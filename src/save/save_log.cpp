/*
 * Sends save messages to the caller's sink if there is one, and otherwise to the game log.
 */
#include "save/save_log.h"

#include "base/log.h"

namespace save {
namespace {

void Write(base::LogLevel level, const std::string& message, const TextSink& sink) {
    // A sink gets the bare message, without the tag or the level.
    if (sink) return sink(message);
    base::Log(level, "[存档] " + message);
}

}  // namespace

void LogInfo(const std::string& message, const TextSink& sink) {
    Write(base::LogLevel::Info, message, sink);
}

void LogWarning(const std::string& message, const TextSink& sink) {
    Write(base::LogLevel::Warning, message, sink);
}

void SaveLog::ResetOnPlay() {
    LogSink = nullptr;
    WarnSink = nullptr;
}

}  // namespace save
