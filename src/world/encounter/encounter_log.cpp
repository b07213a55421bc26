/*
 * Sends each encounter line to the running log and appends it to a text file that is opened by the
 * first line written. Two file-wide variables carry the state: the open writer, and a flag that
 * the first failure sets. From then on lines reach the running log alone, until `ResetStatics`
 * clears both.
 */
#include "world/encounter/encounter_log.h"

#include <optional>

#include "base/guarded.h"
#include "engine/application.h"

namespace world {
namespace {

std::optional<base::LineFile> writer;
bool unavailable = false;

void EnsureOpen() {
    if (writer) return;
    writer.emplace(EncounterLogFile::FilePath(), base::LineFile::Mode::Append);
    writer->WriteLine("");
    writer->WriteLine(base::Format("===== 遭遇日志（本次启动）{} =====", base::LocalTimeText("%Y-%m-%d %H:%M:%S")));
}

void Fail(const base::Failure& failure) {
    unavailable = true;
    writer.reset();
    base::LogWarning("{}落盘日志不可用（{}）：{}。遭遇日志之后只出现在运行日志。", EncounterLog::Tag,
                     EncounterLogFile::FilePath().string(), failure.Text());
}

}  // namespace

base::Path EncounterLogFile::ProjectRoot() {
    return FolderPath().parent_path();
}

base::Path EncounterLogFile::FolderPath() {
    return engine::Application::LogsFolder();
}

base::Path EncounterLogFile::FilePath() {
    return FolderPath() / FileName;
}

bool EncounterLogFile::IsOpen() {
    return writer.has_value();
}

void EncounterLogFile::WriteLine(std::string_view line) {
    if (unavailable) return;
    // Opening and writing share one attempt, so a failure in either ends in `Fail`.
    const auto failure = base::Attempt([&] {
        EnsureOpen();
        writer->WriteLine(line);
    });
    if (failure) Fail(*failure);
}

void EncounterLogFile::ResetStatics() {
    writer.reset();
    unavailable = false;
}

void EncounterLog::Write(base::LogLevel level, std::string_view message) {
    const std::string line = std::string(Tag) += message;
    // Logged first, so the line is out before the file is touched.
    base::Log(level, line);
    EncounterLogFile::WriteLine(line);
}

}  // namespace world
