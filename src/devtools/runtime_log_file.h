#pragma once

#include <string_view>

#include "base/files.h"
#include "base/guarded.h"

namespace devtools {

/// Copies every log message, with its time and level, into one file that each start of the game begins anew. Anything
/// worse than information comes with its stack trace. The first failure to write switches it off, with one warning.
class RuntimeLogFile {
public:
    static constexpr std::string_view FolderName = "Logs";
    static constexpr std::string_view FileName = "运行日志.txt";

    /// Start-up hook: opens the file and listens to the log. A second call does nothing.
    static void Begin();
    /// Closes the file and stops listening.
    static void ResetStatics();

    static base::Path ProjectRoot();
    static base::Path FilePath();
    static bool IsOpen();
    /// The next line begins the file anew.
    static void Close();

    static void HandleMessage(std::string_view message, std::string_view stackTrace, base::LogLevel level);
    static std::string_view LevelOf(base::LogLevel level);

private:
    static void Open();
    static bool EnsureOpen();
    static void WriteLine(std::string_view level, std::string_view message);
    static void WriteRaw(std::string_view line);
    static void Fail(const base::Failure& failure);
};

}  // namespace devtools
