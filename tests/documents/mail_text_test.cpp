/*
 * Feeds texts to the mail parser and the formatter and compares what comes out. The parser splits
 * a text into a header of key and value lines and a body, falls back to the file name where the
 * header gives no id or subject, and returns at most one issue along with the mail. The formatter
 * afterwards puts the player's name in place of its tags. Only the formatter needs a running game,
 * for the name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "documents/text/mail_text_formatter.h"
#include "documents/text/mail_text_parser.h"
#include "run/story/player_name.h"
#include "support/game/game_driver.h"

namespace documents {
namespace {

// Tolerant, and under the file name 文件, which therefore shows up wherever a text gives no id or
// subject.
MailParseResult ParseMail(std::string_view text) {
    return MailTextParser::TryParseText(text, "文件", true);
}

// Of two ids the later wins, and only the first colon on a line splits it, so 前台：左侧 stays whole. A
// line holding just a full-width space ends the header. Blank lines around the body are dropped,
// but the spaces that indent the first paragraph or trail the last one are kept.
TEST(MailTextParser, ReadsEveryFieldWhateverTheLineEndsColonsAndCase) {
    const auto [mail, issue] = ParseMail(
        "\uFEFF编号：旧\r\nID : intro\r主题：　你好　\n发件人:老周\n收件人：{name}\n发送时间：10:30\n记录地点:前台：左侧\n"
        "Tag：私人\n顺序： -5 \nLOCKED：是\r\n　\r\n\r\n  第一段\r\n\r\n第二段 \n\n");
    EXPECT_FALSE(issue);
    EXPECT_EQ(mail, (MailMessage{.Id = "intro",
                                 .Subject = "你好",
                                 .Sender = "老周",
                                 .Time = "10:30",
                                 .Recipient = "{name}",
                                 .Location = "前台：左侧",
                                 .Tag = "私人",
                                 .SortOrder = -5,
                                 .Body = "  第一段\n\n第二段 ",
                                 .RequiresUnlock = true,
                                 .SourceFile = "文件"}));
}

TEST(MailTextParser, PartsHeaderFromBodyAndReportsTheFirstProblem) {
    // An empty issue means that none is expected. In the fourth case no blank line follows, so the
    // first line that is no pair starts the body; in the fifth the final line break makes an empty
    // line, which closes the header, and 正文 is reported as a bad header line. Long lines are
    // quoted up to 30 characters. When not tolerant, an unknown key at the top turns the whole
    // text into body.
    const struct {
        std::string_view text;
        bool tolerant;
        std::string_view id, body, issue;
    } cases[] = {
        {"id：a", true, "a", "", ""},
        {"id：\n\n正文", true, "文件", "正文", ""},
        {"\nid：a", true, "文件", "id：a", ""},
        {"id：a\n正文\nid：b", true, "a", "正文\nid：b", ""},
        {"id：a\n正文\n", true, "a", "", "头部第 2 行不是「键：值」，已忽略：正文"},
        {"：x\n:y\nid：a\n\n正文", true, "a", "正文", "头部第 1 行不是「键：值」，已忽略：：x"},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十多\n\n", true, "文件", "",
         "头部第 1 行不是「键：值」，已忽略：一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十…"},
        {"Author：我\nid：a\n\n正文", true, "a", "正文",
         "头部有无法识别的键「Author」（第 1 行），已忽略；若这行其实是正文，请在头部后面空一行。"},
        {"作者：我\nid：a\n\n正文", false, "文件", "作者：我\nid：a\n\n正文", ""},
        {"id：a\n\n正文", false, "a", "正文", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto [mail, issue] = MailTextParser::TryParseText(expected.text, "文件", expected.tolerant);
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->Id, expected.id);
        // Falls back to the file name even where an id is given.
        EXPECT_EQ(mail->Subject, "文件");
        EXPECT_EQ(mail->Body, expected.body);
        EXPECT_EQ(issue ? issue->Message : "", expected.issue);
    }
}

TEST(MailTextParser, KeepsTheDefaultOrderForAnythingButAWholeNumber) {
    // 2147483648 is one more than a 32-bit int holds. Like the other unusable values it leaves the
    // default of 1000, without an issue.
    const std::pair<std::string, int> cases[] = {{"+7", 7}, {"12abc", 1000}, {"", 1000}, {"2147483648", 1000}};
    for (const auto& [value, order] : cases) {
        const auto [mail, issue] = ParseMail("顺序：" + value + "\n\n");
        EXPECT_EQ(mail->SortOrder, order) << value;
        EXPECT_FALSE(issue) << value;
    }
}

TEST(MailTextParser, UnderstandsLocksAndWarnsOfThoseThatDoNothing) {
    // Closing punctuation and case do not matter, and the last readable value wins: 不需要 undoes 是,
    // while an empty value leaves the lock as it was. A lock line in the body does nothing and is
    // warned about, also behind a bullet or a number such as 12、, but not when the header has
    // already locked the mail.
    const struct {
        std::string_view text;
        bool locked;
        std::string_view issue;
    } cases[] = {
        {"锁定：是。", true, ""},
        {"锁定：YES !？", true, ""},
        {"锁定：是\n锁定：不需要", false, ""},
        {"锁定：也许。", false, "「锁定」的值「也许。」看不懂"},
        {"锁定：是\n锁定：", true, "「锁定」的值「」看不懂"},
        {"\n- 锁定：是", false, "正文里出现了"},
        {"\n 12、 Locked: yes", false, "正文里出现了"},
        {"\n12 锁定：是", false, ""},
        {"锁定：1\n\n• 锁定：是", true, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto [mail, issue] = ParseMail(expected.text);
        EXPECT_EQ(mail->RequiresUnlock, expected.locked);
        ASSERT_EQ(issue.has_value(), !expected.issue.empty());
        EXPECT_THAT(issue ? issue->Message : "", testing::StartsWith(std::string(expected.issue)));
    }
}

TEST(MailTextParser, FailsOnlyWithoutAText) {
    const MailParseResult noText = MailTextParser::TryParseText(std::nullopt, "", true);
    EXPECT_FALSE(noText.message);
    EXPECT_EQ(noText.issue->ToString(), "[(未命名)] 文本内容为空");
    EXPECT_FALSE(MailTextParser::TryParse(nullptr, true).message);

    const std::string_view pieces[] = {"\n", "\r",   "：", ":",  "　", "\uFEFF", "锁定",
                                       "id", "顺序", "1",  "、", "。", "-"};
    // The fixed seed makes a failure repeat. Each round joins up to 23 pieces; about 4 in 17 picks
    // are a single random byte, so the text is often not valid UTF-8. Whatever comes in, there
    // must be a mail with an id.
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (size_t length = random() % 24; length > 0; --length) {
            const size_t pick = random() % (std::size(pieces) + 4);
            text += pick < std::size(pieces) ? std::string(pieces[pick]) : std::string(1, static_cast<char>(random()));
        }
        const auto [mail, issue] = MailTextParser::TryParseText(text, "文件", round % 2 == 0);
        ASSERT_TRUE(mail && !mail->Id.empty()) << text;
    }
}

TEST(MailTextFormatter, PutsInThePlayersNameOnce) {
    test::GameDriver game;
    EXPECT_EQ(MailTextFormatter::Apply("致{工号}与{NAME}"), "致Un-a与Un-a");
    run::PlayerName::Set("林");
    // The dotless ı takes two bytes but its capital only one, so ignoring case must not shift the
    // positions that follow. Unknown tags stay as they are.
    EXPECT_EQ(MailTextFormatter::Apply("ı{PlayerName}{player_name}{玩家名}{玩家名字}{别的}"), "ı林林林林{别的}");
    // What has been put in is not searched again, or a replacement containing its own tag would
    // never end.
    EXPECT_EQ(MailTextFormatter::ReplaceIgnoreCase("{a}-{A}", "{a}", "{a}{a}"), "{a}{a}-{a}{a}");
}

}  // namespace
}  // namespace documents
