/*
 * Plays the inbox as a player meets it: the icon with its unread badge, the window that fades in
 * and out, the list of mails and the one being read. Clicks go through the icon and the close
 * button, while some tests call MailInbox directly to reach cases a click cannot. Opening and
 * closing take time, so the helpers wait for the fade before anything is compared. Later tests
 * cover which scenes get an inbox, when the icon hides, and what is built when the layout or the
 * art is unusable.
 */
#include "documents/inbox/mail_inbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/launch/battle_launcher.h"
#include "documents/inbox/mail_icon.h"
#include "documents/inbox/mail_inbox_view.h"
#include "documents/mail/mail_database.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/event_system.h"
#include "run/state/run_starter.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "support/game/game_driver.h"
#include "ui/buttons/usable_look.h"
#include "ui/screens/double_click.h"

namespace documents {
namespace {

using testing::IsEmpty;

class Inbox : public testing::Test {
protected:
    Inbox() { game.log.Clear(); }

    // Long enough for the fade to end; until then a closing inbox still counts as open.
    void FinishFade() { game.Wait(0.25f); }
    void ClickIcon() {
        game.Click("MailIconButton");
        FinishFade();
    }
    void ClickClose() {
        game.Click("Panel/Close");
        FinishFade();
    }
    /// Empty while the badge is hidden.
    std::string Badge() { return game.Find("UnreadBadge") ? game.TextOf("UnreadBadge/Count") : ""; }
    std::string Subject() { return game.TextOf("Detail/Subject"); }
    // 1 is the top of the mail, and smaller values lie further down.
    float BodyPosition() { return game.Find("BodyScroll")->Get<engine::ScrollView>()->NormalizedPosition(); }

    // Names start from 通知000 on every call, so a second call rewrites the earlier files and adds
    // only the difference. The empty first line ends the header at once, which leaves the file
    // name as id and subject.
    void AddMails(int count) {
        for (int i = 0; i < count; ++i) game.WriteAsset(base::Format("Mail/通知{:03}.txt", i), "\n正文");
        MailInbox::RefreshMails();
    }

    test::GameDriver game{test::GameDriver::EmptyScene, {1920, 1080}};
};

TEST_F(Inbox, ThePlayerReadsTheMailsThatTheBadgeCounts) {
    // With game time stopped, the fades and the badge must still move on.
    engine::Clock::SetScale(0);
    EXPECT_EQ(Badge(), "1");
    MailDatabase::Unlock("lease");
    MailDatabase::Unlock("survival");
    EXPECT_EQ(Badge(), "3");
    game.Screenshot("mail_icon");

    ClickIcon();
    EXPECT_EQ(Subject(), "入职指引（必读）");
    EXPECT_EQ(game.TextOf("Detail/Meta"), "发件人：人力资源部\n时间：2107-10-02 06:50\n收件人：Un-a    标签：入职");
    // Opening showed welcome and so marked it as read. The badge is gone although lease is still
    // unread, because it hides while the window is open.
    EXPECT_EQ(Badge(), "");
    EXPECT_FALSE(game.Find("Mail_welcome/Background/Unread"));
    EXPECT_TRUE(game.Find("Mail_lease/Background/Unread"));

    game.Click("Mail_lease/Background");
    EXPECT_EQ(Subject(), "义体租赁须知");
    // A mail arriving while the window is open gets its row without taking the place of the one
    // being read.
    MailDatabase::Unlock("minutes");
    game.Step();
    EXPECT_EQ(Subject(), "义体租赁须知");
    EXPECT_TRUE(game.CanReach("Mail_minutes/Background"));

    game.PressKey(engine::Key::Escape);
    ClickClose();
    EXPECT_FALSE(MailInbox::IsOpen());
    // Three were unread, welcome and lease have been read, and minutes has come in since: survival
    // and minutes are left.
    EXPECT_EQ(Badge(), "2");
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(Inbox, EveryShippedSubjectFitsItsRow) {
    // Walks a copy, so that the loop does not depend on what unlocking does to the database's own
    // list.
    for (const MailPtr& mail : std::vector(MailDatabase::AllIncludingLocked())) MailDatabase::Unlock(mail->Id);
    ClickIcon();
    game.Screenshot("mail_inbox");
    for (const auto& label : game.Find("MailList")->GetAllInChildren<engine::Label>()) {
        EXPECT_LE(label->PreferredWidth(), label->Owner().LocalRect().Width()) << label->text;
    }

    // The last row lies outside the visible part of the list until opening that mail scrolls to
    // it.
    EXPECT_FALSE(game.CanReach("Mail_proposal/Background"));
    EXPECT_TRUE(MailInbox::Open("proposal"));
    game.Step();
    EXPECT_TRUE(game.CanReach("Mail_proposal/Background"));
    game.Screenshot("mail_inbox_last");
}

TEST_F(Inbox, ALongMailScrollsAndKeepsItsPlaceWhenTheNameChanges) {
    std::string text = "id：long\n主题：致{name}\n\n";
    for (int line = 0; line < 60; ++line) text += "{工号}，请继续往下读。\n";
    game.WriteAsset("Mail/long.txt", text);
    MailInbox::Open("long");
    FinishFade();
    game.Wheel("BodyScroll", -5);
    const float position = BodyPosition();
    // Makes sure the mail has left the top; otherwise keeping its place would prove nothing.
    EXPECT_LT(position, 0.9f);

    run::PlayerName::Set("林");
    game.Step();
    EXPECT_EQ(Subject(), "致林");
    EXPECT_EQ(game.TextOf("Mail_long"), "致林");
    EXPECT_EQ(game.TextOf("Panel/User"), "用户：工号林 / 异常管控部 / 实习生");
    EXPECT_FLOAT_EQ(BodyPosition(), position);

    // Picking the mail from the list, unlike a change of name, starts it from the top again.
    game.Click("Mail_long/Background");
    EXPECT_FLOAT_EQ(BodyPosition(), 1);
}

TEST_F(Inbox, ReadMarksOutlastARestartAndANewGameClearsThoseOfLockableMails) {
    MailDatabase::Unlock("lease");
    ClickIcon();
    game.Click("Mail_lease/Background");

    game.Restart();
    MailDatabase::Unlock("lease");
    EXPECT_EQ(Badge(), "");

    run::GameProgress::ClearAll();
    run::RunStarter::ClearReadStateForLocked();
    // Nothing is left to clear, since the call before it has already done so.
    EXPECT_EQ(MailDatabase::ClearReadStateForLocked(), 0);
    MailDatabase::Unlock("lease");
    // Only lease is unread again. Welcome cannot be locked, so its mark survives the new game, and
    // the icon opens on lease as the first unread mail.
    EXPECT_EQ(Badge(), "1");
    ClickIcon();
    EXPECT_EQ(Subject(), "义体租赁须知");
}

TEST_F(Inbox, AMailThatCannotBeShownGivesWayToTheDefaultOne) {
    std::vector<std::string> opened;
    const auto listening = MailInbox::Opened.Subscribe([&](const std::string& id) { opened.push_back(id); });
    // False says that the mail asked for is not shown; the window opens all the same, on the
    // default one.
    EXPECT_FALSE(MailInbox::Open("lease"));
    EXPECT_TRUE(MailInbox::IsOpen());
    EXPECT_TRUE(game.log.Has("邮件「lease」还没解锁"));
    EXPECT_FALSE(MailInbox::Open("nothing"));
    EXPECT_TRUE(game.log.Has("没有找到编号为「nothing」的邮件"));
    EXPECT_TRUE(MailInbox::Open(" WELCOME "));
    // Three calls but one event: the first already showed welcome, and the others left it in
    // place. The id is reported as the mail spells it, not as the caller did.
    EXPECT_THAT(opened, testing::ElementsAre("welcome"));
}

TEST_F(Inbox, WithoutAVisibleMailItSaysThatItIsEmpty) {
    // Replaces the one shipped mail that is not locked from the start, so none is left to show.
    game.WriteAsset("Mail/入职指引.txt", "锁定：是");
    game.Restart();
    EXPECT_TRUE(MailInbox::Open());
    EXPECT_EQ(Subject(), "收件箱是空的");
}

TEST_F(Inbox, ClosedIsRaisedOncePerFinishedFadeAndMayReopen) {
    int closes = 0;
    const auto listening = MailInbox::Closed.Subscribe([&] {
        // Reopens from inside the event, and only the first time, or the inbox could never be
        // closed again.
        if (++closes == 1) MailInbox::Open();
    });
    ClickIcon();
    MailInbox::Close();
    // Two steps are too short for the fade, so the Open that follows calls the closing off and no
    // event is raised.
    game.Step(2);
    EXPECT_TRUE(MailInbox::IsOpen());
    MailInbox::Open();
    FinishFade();
    EXPECT_EQ(closes, 0);

    ClickClose();
    FinishFade();
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(MailInbox::IsOpen());

    ClickClose();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(MailInbox::IsOpen());
}

TEST_F(Inbox, FromNinetyNineUnreadTheBadgeIsAPicture) {
    AddMails(97);
    // 97 new mails and welcome make 98, still written as digits. The next call adds one more, and
    // at 99 the picture takes the place of the number.
    EXPECT_EQ(Badge(), "98");
    AddMails(98);
    EXPECT_FALSE(game.Find("UnreadBadge/Count"));
    EXPECT_EQ(game.Find("UnreadBadge")->Get<engine::Image>()->sprite->Name(), "99+");
}

TEST_F(Inbox, EverySceneHasOneUnlessItIsSwitchedOffAndABattleHidesTheIcon) {
    game.LoadScene("BossCombat", "[]");
    EXPECT_TRUE(MailInbox::IsBuilt());
    EXPECT_FALSE(MailInbox::IsIconVisible());

    // Set before the load, it holds for the scene that follows. Lifting it there does not build an
    // inbox in the scene already running; the next one loaded has its own.
    MailInbox::SuppressInCurrentScene(true);
    game.LoadScene("Quiet", "[]");
    EXPECT_FALSE(MailInbox::Open());
    MailInbox::SuppressInCurrentScene(false);
    game.Step();
    EXPECT_FALSE(game.Find("MailIconButton"));

    game.LoadScene("Lobby", "[]");
    EXPECT_TRUE(MailInbox::IsIconVisible());
}

TEST_F(Inbox, AViewMadeBeforeStartUpDoesNotCostLaterScenesTheirs) {
    // The order is the point: a view is asked for before Bootstrap has run, and Bootstrap must
    // still see to the scenes loaded afterwards.
    MailInbox::ResetStatics();
    game.LoadScene("First", "[]");
    MailInbox::EnsureView();
    MailInbox::Bootstrap();
    game.LoadScene("Second", "[]");
    EXPECT_TRUE(MailInbox::IsIconVisible());
}

TEST_F(Inbox, ItsEventSystemGivesWayToTheScenesAndNoKeyPressesItsButtons) {
    const auto own = engine::Node::Create("Events")->Add<engine::EventSystem>();
    // Gives the inbox time to notice that the scene now has an event system of its own.
    game.Wait(0.25f);
    EXPECT_TRUE(engine::EventSystem::Current() == own);

    ClickIcon();
    MailInbox::Close();
    FinishFade();
    // Space would press a button left selected by the click on the icon.
    game.PressKey(engine::Key::Space);
    EXPECT_FALSE(MailInbox::IsOpen());
}

TEST_F(Inbox, TheIconIsHiddenWhileABattleRuns) {
    const battle::BattleRequest request{.fallbackEnemyCount = 1};
    ASSERT_TRUE(engine::Node::Create("Battle")->Add<battle::BattleLauncher>()->Begin(&request));
    game.Wait(0.25f);
    EXPECT_FALSE(MailInbox::IsIconVisible());
}

TEST_F(Inbox, WhileItIsOpenItsIconFadesAsAButtonThatCannotBePressed) {
    EXPECT_EQ(game.DrawnAlpha("MailIconButton"), 1);
    ClickIcon();
    EXPECT_NEAR(game.DrawnAlpha("MailIconButton"), ui::UsableLook::UnusableAlpha, 0.001f);
    ClickClose();
    EXPECT_EQ(game.DrawnAlpha("MailIconButton"), 1);
}

/// A notice over the inbox's icon, whose 知道了 asks the double-click rule, as every such control does, and goes.
void CoverTheIcon() {
    const auto canvas = engine::MakeCanvas("公告", 32100);
    // Takes the icon's own anchor, offset and size, so that a click on the icon's centre lands on
    // the notice first.
    const auto face = engine::MakeImage(&canvas->Owner(), "知道了",
                                        engine::place::At(engine::anchor::TopRight, MailIcon::Offset, MailIcon::Size));
    const auto button = engine::AddButton(face, [notice = engine::Ref<engine::Node>(&canvas->Owner())] {
        if (notice) notice->SetActive(false);
    });
    ui::DoubleClickRule::AskBeforeClick(
        *button, [] { return "公告：知道了"; }, ui::HeldPressLog::Tagged("[公告]"));
}

// The first click removes the notice and uncovers the icon. The second half of a double click must
// then be ignored, while a click a second later is meant for the icon and opens the inbox.
TEST_F(Inbox, ItsIconTakesNoSecondHalfOfADoubleClickOnWhatLayOverIt) {
    const struct {
        const char* name;
        bool twoClicks;
    } habits[] = {{"a double click", false}, {"two clicks a second apart", true}};
    for (const auto& [name, twoClicks] : habits) {
        SCOPED_TRACE(name);
        CoverTheIcon();
        const engine::Vec2 icon = game.Find("MailIconButton")->WorldRect().Centre();
        if (twoClicks) {
            game.Click(icon);
            game.Wait(1);
            game.Click(icon);
        } else {
            game.DoubleClick(icon);
        }
        FinishFade();
        EXPECT_FALSE(game.Find("公告"));
        EXPECT_EQ(MailInbox::IsOpen(), twoClicks);
        // Shuts the inbox for the next round; in the round where it never opened this has nothing
        // to do.
        MailInbox::Close();
        FinishFade();
    }
    // Only the double click was turned away.
    EXPECT_EQ(game.log.Count("[邮箱] 点击「邮箱图标」被忽略"), 1);
}

TEST_F(Inbox, ItBuildsItselfWithoutItsLayoutAndItsArt) {
    // Measured on the authored layout, before it is overwritten, to compare with the place the
    // code chooses.
    const engine::Rect authoredIcon = game.Find("MailIconButton")->WorldRect();
    game.WriteAsset("UI/MailInbox.json", R"({"class": "Template", "name": "NoView"})");
    for (const char* name : {"弹窗底图", "选中按钮", "未选中按钮", "邮箱图标", "99+", "❌"}) {
        game.WriteAsset(base::Format("ArtsResources/MailUI/{}.png", name), "broken");
    }
    game.Restart();
    EXPECT_TRUE(game.log.Has("根物体上没有 MailInboxView，已忽略"));
    EXPECT_EQ(game.log.Count("[邮箱] 找不到"), 6);
    AddMails(98);
    // 98 new mails and welcome reach the limit of 99; without its picture the badge falls back to
    // writing the same thing.
    EXPECT_EQ(Badge(), "99+");
    EXPECT_TRUE(game.Find("MailIconButton")->WorldRect() == authoredIcon) << "the layout and the code put it apart";

    ClickIcon();
    const engine::Rect panel = game.Find("MailWindow/Panel")->WorldRect();
    // The panel drawn without art has a dark edge and a light inside: one pixel in from the corner
    // is still edge, eight pixels in is not.
    EXPECT_LT(game.PixelAt(panel.min + engine::Vec2{1, 1}).r, 0.1f);
    EXPECT_GT(game.PixelAt(panel.min + engine::Vec2{8, 8}).r, 0.9f);
    game.Click("Mail_通知000/Background");
    EXPECT_EQ(Subject(), "通知000");
    EXPECT_EQ(game.TextOf("BodyScroll"), "正文");
    game.ClickText("×");
    FinishFade();
    EXPECT_FALSE(MailInbox::IsOpen());
}

TEST_F(Inbox, AnAuthoredLayoutIsBoundHoweverLittleItNames) {
    // Names only the icon and the window, with a close button inside it. The badge, the list and
    // the mail's own labels are absent, and using the inbox must still raise no complaint.
    game.WriteAsset("UI/MailInbox.json", R"({"class": "Template", "name": "Layout",
        "components": [{"class": "Canvas"}, {"class": "MailInboxView", "iconRoot": "Icon", "windowRoot": "Window"}],
        "children": [
          {"name": "Icon", "position": [500, 0], "components": [{"class": "Image"}, {"class": "Button"}]},
          {"name": "Window", "children": [
            {"name": "Close", "components": [{"class": "Image"}, {"class": "Button"}]}]}]})");
    game.Restart();
    game.log.Clear();
    game.Step();
    game.Click("MailInbox/Icon");
    FinishFade();
    EXPECT_TRUE(MailInbox::IsOpen());
    game.Click("Window/Close");
    FinishFade();
    EXPECT_FALSE(MailInbox::IsOpen());
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace documents
