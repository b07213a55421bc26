#include <gtest/gtest.h>

#include "documents/clue_board/clue_board_panel.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/mail/mail_database.h"
#include "engine/scene/scenes.h"
#include "run/story/game_progress.h"
#include "support/game/game_driver.h"

namespace documents {
namespace {

using engine::Key;

constexpr test::WindowSize Windows[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {2560, 720}};

std::string ShotName(std::string_view what, test::WindowSize window) {
    return base::Format("{}_{}x{}", what, window.width, window.height);
}

TEST(ShippedScenes, TheInboxOverAFloorIsInReachOnEveryShapeOfScreen) {
    test::GameDriver game("Floor2");
    game.Wait(2);
    for (const MailPtr& mail : std::vector(MailDatabase::AllIncludingLocked())) MailDatabase::Unlock(mail->Id);
    for (const test::WindowSize window : Windows) {
        game.Resize(window);
        game.Step();
        game.Click("MailIconButton");
        game.Wait(0.25f);
        game.Screenshot(ShotName("floor_inbox", window));
        const engine::Rect panel = game.Find("MailWindow/Panel")->WorldRect();
        EXPECT_GE(std::min(panel.min.x, panel.min.y), 0) << window.width;
        game.Click("MailWindow/Panel/Close");
        game.Wait(0.25f);
        EXPECT_FALSE(MailInbox::IsOpen()) << window.width;
    }
}

TEST(ShippedScenes, AnEndingUnlocksTheBoardForGoodEvenIfThePlayerQuitsBeforeTheLift) {
    test::GameDriver game("TitlePage");
    game.Click("Button_打卡上班");
    ASSERT_TRUE(game.StepUntil([] { return engine::Scenes::ActiveName() == "Floor1"; }));
    run::GameFlag::Set("线索板.结局完成", true);

    game.Restart("TitlePage");
    game.Step();
    game.Click("Button_打卡上班");
    ASSERT_TRUE(game.StepUntil([] { return engine::Scenes::ActiveName() == "Floor1"; }));

    game.Restart("TitlePage");
    game.Step();
    game.Click("Button_日志记录");
    EXPECT_TRUE(game.Sees("名称：小满"));
}

TEST(ShippedScenes, TheBoardKeepsItsKeysFromTheTitlePage) {
    test::GameDriver game("TitlePage");
    game.Wait(1);
    run::GameFlag::Set("线索板.结局完成", true);
    game.Click("Button_日志记录");
    for (const test::WindowSize window : Windows) {
        game.Resize(window);
        game.Step();
        game.Screenshot(ShotName("title_board", window));
        game.Click("Button_下一页");
    }

    // The arrows lead to the return button, and closing hands the keyboard to the button that starts a new game.
    for (const Key key : {Key::DownArrow, Key::LeftArrow, Key::DownArrow}) game.PressKey(key);
    game.HoldKey(Key::Return, 1);
    EXPECT_FALSE(ClueBoardPanel::IsOpen());
    game.Wait(2);
    EXPECT_EQ(engine::Scenes::ActiveName(), "TitlePage");
}

}  // namespace
}  // namespace documents
