/*
 * Sends a record to two places, with a setting for each: the whole block to the log file and its
 * one-line form to the console. The file's path is worked out when first needed and then kept. The
 * first failure, of the folder or of a write, ends file output for the life of this object, while
 * the console lines go on.
 */
#include "devtools/card_test/card_test_log.h"

#include "base/guarded.h"
#include "devtools/card_test/test_bench.h"
#include "engine/application.h"

namespace devtools {

void CardTestLog::WriteBlock(std::string_view block, std::string_view consoleLine) {
    if (block.empty()) return;
    if (_settings.writeLogFile) AppendToFile(block);
    if (_settings.mirrorToConsole && !consoleLine.empty()) base::LogInfo("[卡牌测试台] {}", consoleLine);
}

void CardTestLog::WriteNote(std::string_view note, std::string_view consoleLine) {
    WriteBlock(base::Format("  · [测试台] {}\n", note), consoleLine);
}

std::optional<base::Path> CardTestLog::ResolveLogPath() {
    if (_path || _broken) return _path;
    const base::Path& folder = engine::Application::LogsFolder();
    if (const auto failure = base::Attempt([&] { base::CreateFolders(folder); })) {
        Break("日志目录不可用", failure->message);
    } else {
        _path = folder / LogFileName;
    }
    return _path;
}

void CardTestLog::AppendToFile(std::string_view block) {
    if (_broken || !ResolveLogPath()) return;
    // WriteLine is left to end the line, so one line feed comes off here to keep a blank line from
    // following the block.
    if (block.ends_with('\n')) block.remove_suffix(1);
    const auto failure = base::Attempt([&] { base::LineFile(*_path, base::LineFile::Mode::Append).WriteLine(block); });
    if (failure) Break("写日志文件失败", failure->message);
}

void CardTestLog::Break(std::string_view what, std::string_view reason) {
    _broken = true;
    base::LogWarning("[卡牌测试台] {}，之后只打 Console：{}", what, reason);
}

}  // namespace devtools
