/*
 * Checks the log file that is written next to the console output: its heading, the form of its
 * lines, the stack lines under problems, and what happens when it cannot be opened. Most tests
 * measure the file, do something that logs, and look at the lines that were added. Messages are
 * given either through the base log functions or straight to the handler, where the test can
 * choose the stack text itself.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "devtools/runtime_log_file.h"
#include "support/game/game_driver.h"

namespace devtools {

/// Outside the unnamed namespace, so that the executable exports its name.
[[gnu::noinline]] void ComplainTwice() {
    base::LogWarning("第一次");
    base::LogError("第 {} 次", 2);
    base::LogInfo("说完了");
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

std::string FileText() {
    return base::ReadFile(RuntimeLogFile::FilePath());
}

/// The lines that `step` adds to the file, without their times.
std::vector<std::string> LinesAddedBy(const std::function<void()>& step) {
    // This works only while the file grows; a step that began the file anew would make the old
    // size meaningless.
    const size_t before = FileText().size();
    step();
    std::vector<std::string> lines = base::Split(base::TrimEnd(FileText().substr(before)), "\n");
    for (std::string& line : lines) {
        // Just the lines that open a message carry a time. "[12:00:00.123] W 话" becomes "W 话",
        // while stack lines and later lines of a message stay as they are.
        if (line.starts_with('[')) line.erase(0, line.find(' ') + 1);
    }
    return lines;
}

TEST(RuntimeLog, EachStartBeginsTheFileAnewAndWritesEveryMessageOnce) {
    test::GameDriver game;
    base::LogInfo("昨天的话");
    game.Restart();
    // The restart has already begun the file. Beginning again must neither attach a second
    // listener, which would write messages twice, nor leave anything in front of the heading.
    RuntimeLogFile::Begin();

    const std::vector<std::string> lines = base::Split(FileText(), "\n");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_THAT(lines[0], MatchesRegex("===== 运行日志 [0-9-]{10} [0-9:]{8} ====="));
    EXPECT_THAT(lines[1], HasSubstr("　平台=Linux　场景=TestScene　/"));
    EXPECT_EQ(lines[2], "");
    EXPECT_THAT(lines[3],
                MatchesRegex(R"(\[[0-9:]{8}\.[0-9]{3}\] I \[运行日志\] 开始记录。文件=.*/Logs/运行日志.txt)"));
    // The opening line goes to the file alone and does not show up among the game's messages.
    EXPECT_FALSE(game.log.Has("开始记录"));
    EXPECT_THAT(FileText(), Not(HasSubstr("昨天的话")));
    EXPECT_THAT(LinesAddedBy([] { base::LogInfo("今天\n的话"); }), ElementsAre("I 今天", "的话"));
}

TEST(RuntimeLog, OnlyProblemsGetStackLinesAndNeverThoseOfTheLogItself) {
    test::GameDriver game;
    const auto linesFor = [](base::LogLevel level) {
        // The made-up stack holds a line of the log itself, an empty line and uneven spaces. The
        // first two must vanish, and the rest is trimmed and indented by four.
        return LinesAddedBy([&] { RuntimeLogFile::HandleMessage("话", "base::Log (a)\n\n  Inner \nOuter\n", level); });
    };
    EXPECT_THAT(linesFor(base::LogLevel::Warning), ElementsAre("W 话", "    Inner", "    Outer"));
    EXPECT_THAT(linesFor(base::LogLevel::Error), ElementsAre("E 话", "    Inner", "    Outer"));
    EXPECT_THAT(linesFor(base::LogLevel::Exception), ElementsAre("X 话", "    Inner", "    Outer"));
    EXPECT_THAT(linesFor(base::LogLevel::Info), ElementsAre("I 话"));
    // A level outside the enumeration is written like an ordinary message.
    EXPECT_THAT(linesFor(static_cast<base::LogLevel>(9)), ElementsAre("I 话"));
}

TEST(RuntimeLog, AStackTraceNamesTheFunctionThatLogged) {
    test::GameDriver game;
    const std::vector<std::string> lines = LinesAddedBy(ComplainTwice);
    // The warning and the error each bring one such line. The final message is plain information,
    // so nothing may follow it in the file.
    EXPECT_THAT(lines, testing::Contains(StartsWith("    devtools::ComplainTwice (devtools_tests+0x")).Times(2));
    EXPECT_THAT(lines, Not(testing::Contains(HasSubstr("base::Log"))));
    EXPECT_EQ(lines.back(), "I 说完了");
}

TEST(RuntimeLog, AnUnwritableFolderCostsOneWarning) {
    test::GameDriver game;
    std::filesystem::remove_all(game.Folders().logs);
    // A plain file takes the folder's name, so the folder cannot be created at the restart.
    base::WriteFile(game.Folders().logs, "a file in the folder's place");
    game.Restart();
    base::LogError("照常");

    EXPECT_FALSE(RuntimeLogFile::IsOpen());
    EXPECT_EQ(game.log.Count("[运行日志]"), 1);
    EXPECT_TRUE(game.log.Has("落盘不可用"));
    // Other messages must still reach the console when the file is unavailable.
    EXPECT_TRUE(game.log.Has("照常"));
}

}  // namespace
}  // namespace devtools
