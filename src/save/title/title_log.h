#pragma once

#include <functional>
#include <string>

#include "base/guarded.h"

namespace save {

/// The title page's lines in the log.
class TitleLog {
public:
    static void Info(const std::string& message) { base::LogInfo(Tagged(message)); }
    static void Warn(const std::string& message) { base::LogWarning(Tagged(message)); }

    /// Runs a step; when it throws, warns with `complaint` before what was thrown, and answers false.
    static bool Guard(const std::string& complaint, const std::function<void()>& step) {
        return base::Guarded(Tagged(complaint), step, base::LogLevel::Warning);
    }

private:
    static std::string Tagged(const std::string& message) { return "[标题页] " + message; }
};

}  // namespace save
