#pragma once

#include <functional>
#include <string>

namespace save {

/// Takes lines in place of the log.
using TextSink = std::function<void(const std::string&)>;

// Both write to the log, tagged "[存档] ", unless the sink is set.
void LogInfo(const std::string& message, const TextSink& sink = {});
void LogWarning(const std::string& message, const TextSink& sink = {});

/// The voice of the save system and of everything that works for it.
class SaveLog {
public:
    static inline TextSink LogSink;
    static inline TextSink WarnSink;

    static void Log(const std::string& message) { LogInfo(message, LogSink); }
    static void Warn(const std::string& message) { LogWarning(message, WarnSink); }

    static void ResetOnPlay();
};

}  // namespace save
