#pragma once

#include <string_view>

#include "base/files.h"
#include "base/log.h"

namespace world {

/// The history of every launch's encounters, in one growing file. After its first failure it stays silent.
class EncounterLogFile {
public:
    static constexpr std::string_view FolderName = "Logs";
    static constexpr std::string_view FileName = "遭遇log.txt";

    static base::Path ProjectRoot();
    static base::Path FolderPath();
    static base::Path FilePath();

    static bool IsOpen();
    /// Opens the file when need be. Never throws.
    static void WriteLine(std::string_view line);

    static void ResetStatics();
};

/// Writes an encounter's lines under its tag, to the log and to `EncounterLogFile`.
class EncounterLog {
public:
    static constexpr std::string_view Tag = "[遭遇] ";

    /// Warnings and errors are written whatever `verbose` is.
    explicit EncounterLog(bool verbose) : _verbose(verbose) {}

    template <class... Args>
    void Info(base::FormatText<Args...> text, const Args&... args) const {
        if (_verbose) Write(base::LogLevel::Info, base::Format<Args...>(text, args...));
    }
    template <class... Args>
    void Warn(base::FormatText<Args...> text, const Args&... args) const {
        Write(base::LogLevel::Warning, base::Format<Args...>(text, args...));
    }
    template <class... Args>
    void Error(base::FormatText<Args...> text, const Args&... args) const {
        Write(base::LogLevel::Error, base::Format<Args...>(text, args...));
    }

private:
    static void Write(base::LogLevel level, std::string_view message);

    bool _verbose;
};

}  // namespace world
