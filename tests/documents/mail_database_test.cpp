/*
 * Checks how mails are loaded from text assets, sorted, given unique ids, and hidden while locked.
 * Each test builds its own game, writes any extra mails, and calls Reload, since the database has
 * already been filled by then. Ids are looked up without regard to case or surrounding blanks.
 */
#include "documents/mail/mail_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/preferences.h"
#include "run/story/game_progress.h"
#include "support/game/game_driver.h"

namespace documents {
namespace {

using testing::IsEmpty;

TEST(MailDatabase, TheShippedMailsLoadWithoutAComplaint) {
    test::GameDriver game;
    game.log.Clear();
    MailDatabase::Reload();
    EXPECT_THAT(game.log.Problems(), IsEmpty());
    EXPECT_EQ(MailDatabase::First()->Id, "welcome");
    for (const MailPtr& mail : MailDatabase::AllIncludingLocked()) EXPECT_NE(mail->Body, "") << mail->Id;
}

// Ids are given out in reading order, B.txt, a.txt, c.txt, and compared without case: intro,
// Intro#2, intro#3. Sorting comes after, so order 1 puts intro#3 in front of the two with order 2.
// The draft with the leading underscore is not loaded, despite its order 0.
TEST(MailDatabase, OrdersMailsAndRenamesThoseWhoseIdIsTaken) {
    test::GameDriver game;
    game.WriteAsset("Mail/B.txt", "id：intro\n顺序：2");
    game.WriteAsset("Mail/a.txt", "id：Intro\n顺序：2\n锁定：是");
    game.WriteAsset("Mail/c.txt", "id：intro\n顺序：1\n作者：我\n\n");
    game.WriteAsset("Mail/_草稿.txt", "id：notes\n顺序：0");
    MailDatabase::Reload();

    EXPECT_THAT(MailDatabase::JoinIds(), testing::StartsWith("intro#3、Intro#2、intro、welcome"));
    EXPECT_TRUE(game.log.Has("[邮箱] 邮件编号重复：「Intro」，第二封改用「Intro#2」。"));
    // Two mails were renamed, but only a.txt is locked, and only a locked mail needs a stable id
    // for its unlock flag.
    EXPECT_EQ(game.log.Count("解锁标记不稳定"), 1);
    EXPECT_TRUE(game.log.Has("[邮箱] 邮件「c」：[c] 头部有无法识别的键「作者」"));
    MailDatabase::MarkRead(MailDatabase::Get(" INTRO#3 "));
    EXPECT_EQ(engine::Preferences::GetInt("MailInbox.Read.intro#3"), 1);
}

TEST(MailDatabase, ALockedMailIsHiddenUntilItIsUnlocked) {
    test::GameDriver game;
    game.WriteAsset("Mail/a.txt", "id：Secret\n顺序：1\n锁定：是");
    MailDatabase::Reload();
    EXPECT_TRUE(MailDatabase::IsLocked("secret"));
    EXPECT_EQ(MailDatabase::FirstUnread()->Id, "welcome");
    EXPECT_EQ(MailDatabase::UnreadCount(), 1);

    // A full-width space counts as blank, so this is no id at all rather than an unknown one.
    EXPECT_EQ(MailDatabase::Unlock("　"), MailUnlockResult::InvalidId);
    EXPECT_EQ(MailDatabase::Unlock("nothing"), MailUnlockResult::NotFound);
    EXPECT_TRUE(game.log.Has("没有编号为「nothing」的邮件。现有编号：Secret、welcome"));
    EXPECT_EQ(MailDatabase::Unlock("welcome"), MailUnlockResult::NotLocked);
    // None of the refused unlocks may leave a flag behind.
    EXPECT_THAT(run::GameFlag::GetAll(), IsEmpty());

    EXPECT_EQ(MailDatabase::Unlock(" SECRET "), MailUnlockResult::Unlocked);
    EXPECT_EQ(MailDatabase::Unlock("secret"), MailUnlockResult::AlreadyUnlocked);
    EXPECT_TRUE(run::GameFlag::Get("邮件解锁.secret"));
    EXPECT_EQ(MailDatabase::First()->Id, "Secret");
    EXPECT_EQ(MailDatabase::UnreadCount(), 2);

    EXPECT_EQ(MailDatabase::ResetUnlockState(), 1);
    // Count leaves locked mails out, so only welcome remains.
    EXPECT_EQ(MailDatabase::Count(), 1);
}

}  // namespace
}  // namespace documents
