#pragma once

#include <optional>
#include <string_view>

#include "base/files.h"

namespace devtools {

struct CardTestSettings;

/// Where the card test's records go: whole into a file that only ever grows, and as one line into the game's log. After
/// the file's first failure only those lines are left.
class CardTestLog {
public:
    static constexpr std::string_view LogFolderName = "Logs";
    static constexpr std::string_view LogFileName = "卡牌测试log.txt";

    explicit CardTestLog(const CardTestSettings& settings) : _settings(settings) {}

    /// A block ends with a line feed. An empty one writes nothing at all.
    void WriteBlock(std::string_view block, std::string_view consoleLine);
    /// A record of one line about something the harness itself did.
    void WriteNote(std::string_view note, std::string_view consoleLine);

    /// Creates the folder; none when that fails.
    std::optional<base::Path> ResolveLogPath();
    bool IsBroken() const { return _broken; }

private:
    void AppendToFile(std::string_view block);
    void Break(std::string_view what, std::string_view reason);

    const CardTestSettings& _settings;
    std::optional<base::Path> _path;
    bool _broken = false;
};

}  // namespace devtools
