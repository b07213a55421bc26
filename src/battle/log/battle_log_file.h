#pragma once

#include <string_view>

#include "base/files.h"

namespace battle {

/// The text file of the current battle; one at a time, replaced by each new battle. Every line is passed on at once, so
/// a crash loses nothing. A file that cannot be opened or written counts as closed, and then writing does nothing.
class BattleLogFile {
public:
    static constexpr std::string_view FolderName = "Logs";
    static constexpr std::string_view FileName = "战斗log.txt";

    static base::Path ProjectRoot();
    static base::Path FolderPath();
    static base::Path FilePath();

    static bool IsOpen();
    /// Changes with every `Begin`, so that a writer can tell whether the open file is still the one it began.
    static int Generation();

    /// Closes what was open, starts the file afresh and writes its heading.
    static void Begin(std::string_view title);
    static void WriteLine(std::string_view line = {});
    static void WriteSection(std::string_view title);
    static void Close();
    static void End() { Close(); }
};

}  // namespace battle
