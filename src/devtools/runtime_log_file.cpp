/*
 * Writes the game's log messages to a text file as they arrive. Begin opens the file and
 * subscribes to the log; each message then passes through HandleMessage and WriteLine to WriteRaw,
 * the one place that writes lines after the header. All functions share one static state, whose
 * `unavailable` flag ends the writing for good once something has failed, until ResetStatics
 * clears it.
 */
#include "devtools/runtime_log_file.h"

#include <optional>

#include "base/log_origin.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace devtools {
namespace {

using base::LogLevel;

constexpr std::string_view InfoLetter = "I";
/// How the frames of the logging call itself begin.
constexpr std::string_view LogFramePrefix = "base::Log";

struct State {
    std::optional<base::LineFile> writer;
    /// Kept, because messages still come while the engine is taken down.
    base::Path path;
    // Set by the first failure. It keeps both the listener and EnsureOpen from trying again.
    bool unavailable = false;
    base::Subscription listening;
} state;

std::string Header() {
    // The file is opened before the first scene is loaded.
    const std::string& active = engine::Scenes::ActiveName();
    // With no active scene yet, the header names the one that the settings load first.
    const std::string& scene = active.empty() ? engine::Engine::Current().Settings().firstScene : active;
    return base::Format("===== 运行日志 {} =====\nVelloran {}　平台=Linux　场景={}　{}\n",
                        base::LocalTimeText("%Y-%m-%d %H:%M:%S"), engine::Application::Version(), scene,
                        std::filesystem::absolute(engine::Application::DataFolder()).string());
}

}  // namespace

void RuntimeLogFile::Begin() {
    // The subscription itself marks that Begin has run, even when the file could not be opened.
    if (state.listening) return;
    state.path = FilePath();
    Open();
    state.listening = base::ListenToLog([](LogLevel level, std::string_view message) {
        if (!state.unavailable) HandleMessage(message, base::OriginOfCurrentMessage().Text(), level);
    });
    WriteLine(InfoLetter, "[运行日志] 开始记录。文件=" + state.path.string());
}

void RuntimeLogFile::ResetStatics() {
    // Assigning a fresh state drops the writer and the subscription together.
    state = {};
}

base::Path RuntimeLogFile::ProjectRoot() {
    return engine::Application::LogsFolder().parent_path();
}

base::Path RuntimeLogFile::FilePath() {
    return ProjectRoot() / FolderName / FileName;
}

bool RuntimeLogFile::IsOpen() {
    return state.writer.has_value();
}

void RuntimeLogFile::Close() {
    state.writer.reset();
}

void RuntimeLogFile::HandleMessage(std::string_view message, std::string_view stackTrace, LogLevel level) {
    const std::string_view letter = LevelOf(level);
    WriteLine(letter, message);
    // Levels that LevelOf doesn't name also count as information, and so get no trace.
    if (letter == InfoLetter) return;
    for (const std::string& frame : base::Split(stackTrace, "\n")) {
        if (!base::IsBlank(frame) && !frame.starts_with(LogFramePrefix)) WriteRaw("    " + base::Trim(frame));
    }
}

std::string_view RuntimeLogFile::LevelOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
        case LogLevel::Exception: return "X";
        default: return InfoLetter;
    }
}

void RuntimeLogFile::Open() {
    // Opening and writing the header are one attempt: if the header fails, the file counts as
    // unusable too.
    const auto failure = base::Attempt([] {
        state.writer.emplace(state.path, base::LineFile::Mode::Replace);
        state.writer->WriteLine(Header());
    });
    if (failure) Fail(*failure);
}

bool RuntimeLogFile::EnsureOpen() {
    // Reopens after Close, but only while listening, so a line that comes before Begin or after
    // ResetStatics creates no file.
    if (!IsOpen() && !state.unavailable && state.listening) Open();
    return IsOpen();
}

void RuntimeLogFile::WriteLine(std::string_view level, std::string_view message) {
    WriteRaw(base::Format("[{}] {} {}", base::LocalTimeText("%H:%M:%S.%f"), level, message));
}

void RuntimeLogFile::WriteRaw(std::string_view line) {
    if (!EnsureOpen()) return;
    if (const auto failure = base::Attempt([&] { state.writer->WriteLine(line); })) Fail(*failure);
}

void RuntimeLogFile::Fail(const base::Failure& failure) {
    // Must be set before the warning below. That warning reaches our own listener, which would
    // otherwise try to write it to the failed file and fail again, without end.
    state.unavailable = true;
    Close();
    base::LogWarning("[运行日志] 落盘不可用（{}）：{}。之后的日志只会出现在 Console。", state.path.string(),
                     failure.Text());
}

}  // namespace devtools
