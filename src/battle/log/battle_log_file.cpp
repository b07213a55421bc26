#include "battle/log/battle_log_file.h"

#include <optional>

#include "base/format.h"
#include "base/guarded.h"
#include "engine/application.h"

namespace battle {
namespace {

constexpr int RuleLength = 68;

std::optional<base::LineFile> writer;
int generation = 0;

std::string Rule(std::string_view stroke) {
    std::string rule;
    for (int i = 0; i < RuleLength; ++i) rule += stroke;
    return rule;
}

/// Emptying a file in place makes some file systems write it out on closing, which takes longer than a whole battle.
/// Should the removal fail, opening still replaces the content or says what is wrong.
void RemoveOldFile(const base::Path& file) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored)))
        std::filesystem::remove(file, ignored);
}

}  // namespace

base::Path BattleLogFile::ProjectRoot() {
    return FolderPath().parent_path();
}

base::Path BattleLogFile::FolderPath() {
    return engine::Application::LogsFolder();
}

base::Path BattleLogFile::FilePath() {
    return FolderPath() / FileName;
}

bool BattleLogFile::IsOpen() {
    return writer.has_value();
}

int BattleLogFile::Generation() {
    return generation;
}

void BattleLogFile::Begin(std::string_view title) {
    Close();
    ++generation;
    const base::Path path = FilePath();
    RemoveOldFile(path);
    const bool opened = base::Guarded("[战斗日志] 打不开日志文件「" + path.string() + "」：", [&] {
        writer.emplace(path, base::LineFile::Mode::Replace);
        writer->WriteLine(base::Format("{0}\n  {1}\n  生成时间：{2}\n{0}\n", Rule("═"), title,
                                       base::LocalTimeText("%Y-%m-%d %H:%M:%S")));
    });
    if (!opened) Close();
}

void BattleLogFile::WriteLine(std::string_view line) {
    // A full disk costs the rest of the file, and nothing else.
    if (writer && base::Attempt([&] { writer->WriteLine(line); })) Close();
}

void BattleLogFile::WriteSection(std::string_view title) {
    if (writer) WriteLine(base::Format("\n{0}\n  {1}\n{0}", Rule("─"), title));
}

void BattleLogFile::Close() {
    writer.reset();
}

}  // namespace battle
