/*
 * Pins down the edge cases of the base helpers for text, numbers, events, logging and files. The
 * event tests change the subscriptions, or destroy the event, while it is being raised. The file
 * tests provoke failures with a folder in the way and with /dev/full, a Linux device on which
 * writes fail as if the disk were full.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/guarded.h"
#include "base/numbers.h"
#include "base/text.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace base {
namespace {

// The jump to 4 makes 脊椎 5 and leaves 9 without a name, for the formatting test.
BASE_ENUM(Limb, 手部, 腿部 = 4, 脊椎);

TEST(Text, IsHandledByCodePoint) {
    EXPECT_EQ(Trim("\u3000 实习 生\t\u3000"), "实习 生");
    EXPECT_TRUE(IsBlank("\u3000\r\n"));
    EXPECT_TRUE(EqualsIgnoreCase("École", "éCOLE"));
    EXPECT_EQ(Utf16Length("a中😀"), 4);
    // The emoji takes two UTF-16 units, so a limit of 3 would cut it in half; it is left out
    // whole.
    EXPECT_EQ(TakeUtf16("a中😀", 3), "a中");
    // Order goes by UTF-16 units: the emoji's first surrogate, D83D, is below FF01, although its
    // code point is higher.
    EXPECT_LT(CompareOrdinal("😀", "！"), 0);
    EXPECT_LT(CompareOrdinal("B", "a"), 0);
    EXPECT_LT(CompareOrdinal("a", "ab"), 0);
    EXPECT_EQ(Decode("a\xe4\xb8"), U"a\uFFFD\uFFFD");
}

TEST(Text, AnIntegerMustBeWholeAndFit) {
    EXPECT_EQ(ParseInt(" +7 "), 7);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    for (const char* bad : {"", "+", "+-1", "12abc", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Format, PrintsInTheMannerOfTheLogs) {
    EXPECT_EQ(Format("{1} {0} {2} {3} {4}", true, Limb::脊椎, static_cast<Limb>(9), 0.1f, 2.0f), "脊椎 True 9 0.1 2");
    // This float and the next lie slightly below the decimal half, yet must round up as written.
    EXPECT_EQ(Decimals(0.145f, 2), "0.15");
    EXPECT_EQ(Decimals(100.145f, 2), "100.15");
    // Rounding in two stages would go through 0.5 and end at 1.
    EXPECT_EQ(Decimals(0.4996f, 0), "0");
    EXPECT_EQ(Decimals(100, 2), "100");
    EXPECT_EQ(Decimals(-0.001, 2), "0");
    EXPECT_EQ(Decimals(2.5, 0), "3");
}

TEST(Numbers, RoundToEvenAndNeverOverflow) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
    EXPECT_EQ(CeilToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(Wrap(-1, 3), 2);
}

TEST(Event, CallsASnapshotAndSkipsWhoeverLeft) {
    Event<int> event;
    std::string heard;
    Subscription first, second, third, late;
    // The first raise gives "13": the second handler is removed before its turn, and the late one
    // is not in the snapshot. The second raise adds "3L". The handler still uses its captures
    // after resetting its own subscription.
    first = event.Subscribe([&](int) {
        first.Reset();
        second.Reset();
        late = event.Subscribe([&](int) { heard += "L"; });
        heard += "1";
    });
    second = event.Subscribe([&](int) { heard += "2"; });
    third = event.Subscribe([&](int) { heard += "3"; });
    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(heard, "133L");
}

TEST(Event, MayBeDestroyedByASubscriberAndOutlivedByItsToken) {
    auto event = std::make_unique<Event<>>();
    Subscription token = event->Subscribe([&] { event.reset(); });
    event->Raise();
    EXPECT_FALSE(token);
    token.Reset();
}

TEST(Log, AListenerMayLogEvenWithoutEnd) {
    const Subscription echoing = ListenToLog([](LogLevel, std::string_view) { LogInfo("echo"); });
    const test::LogCapture log;
    // The braces in the message must come through as plain text, not be taken for a format field.
    EXPECT_FALSE(Guarded("[测试] ", [] { throw FileError("{full}"); }));
    EXPECT_EQ(log.Messages().at(0), "[测试] FileError: {full}");
    EXPECT_EQ(log.Messages().at(1), "echo");
}

TEST(Files, FailuresAreReportedAndLeaveTheOldContent) {
    const test::TempFolder folder;
    ReplaceFile(folder / "存档", "old");
    // Occupies the temporary name, so that the replacement fails while the old file is still
    // whole.
    CreateFolders(folder / "存档.tmp");
    EXPECT_THROW(ReplaceFile(folder / "存档", "new"), FileError);
    EXPECT_EQ(ReadFile(folder / "存档"), "old");
    EXPECT_THROW(WriteFile("/dev/full", "x"), FileError);
    EXPECT_THROW(LineFile("/dev/full", LineFile::Mode::Append).WriteLine("x"), FileError);
    EXPECT_FALSE(RemoveFile(folder / "nothing"));
    EXPECT_EQ(LogsFolderOf("/opt/game/data/"), "/opt/game/Logs");
    EXPECT_EQ(LogsFolderOf("/"), "/Logs");
}

}  // namespace
}  // namespace base
