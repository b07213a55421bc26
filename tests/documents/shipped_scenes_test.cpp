/*
 * Loads the scenes the game ships with and checks that the inbox and the clue board fit into them.
 * The inbox window must stay in reach on each window size tried, and its icon must lie over no
 * figure on a floor and no control of the battle screen. The last two tests start from the title
 * page: one follows an ending's unlock through restarts, the other makes sure the board keeps the
 * keyboard to itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle_screen/screen/battle_hud_screen.h"
#include "documents/clue_board/clue_board_panel.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/inbox/mail_inbox_view.h"
#include "documents/mail/mail_database.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "support/game/game_driver.h"
#include "world/encounter/monster_encounter.h"
#include "world/player/camera_follow.h"

namespace documents {
namespace {

using engine::Key;

// From 4:3 through 16:9 and 20:9 to 32:9, so that both the narrow and the very wide layouts are
// tried.
constexpr test::WindowSize Windows[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {2560, 720}};

std::string ShotName(std::string_view what, test::WindowSize window) {
    return base::Format("{}_{}x{}", what, window.width, window.height);
}

TEST(ShippedScenes, TheInboxOverAFloorIsInReachOnEveryShapeOfScreen) {
    test::GameDriver game("Floor2");
    game.Wait(2);
    // Unlocks everything, so that the window is tried with its list full. The copy keeps the loop
    // independent of the database's own list.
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

/// Where the inbox's icon is on the screen, shown or hidden.
engine::Rect InboxIcon() {
    // Goes through the view, because the driver's Find does not return hidden nodes.
    return engine::Scenes::FindFirst<MailInboxView>()->Owner().FindChild("MailIconButton")->WorldRect();
}

// Sorts the two mapped corners again, since the mapping may turn an axis over. Two corners are
// enough only while the camera is not rotated.
engine::Rect OnScreen(const engine::Rect& world, const engine::Affine& worldToScreen) {
    const engine::Vec2 a = worldToScreen.Apply(world.min);
    const engine::Vec2 b = worldToScreen.Apply(world.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

TEST(ShippedScenes, TheInboxIconStandsOverNobodyWhereverTheCameraLooks) {
    test::GameDriver game;
    run::PlayerName::Set("小林");
    run::GameFlag::Set("开场.看过", true);
    for (int floor = 1; floor <= 6; ++floor) {
        const std::string scene = base::Format("Floor{}", floor);
        game.Restart(scene);
        game.Wait(1);
        const auto follow = engine::Scenes::FindFirst<world::CameraFollow2D>();
        // Stopped, so that it does not pull the camera back; its ClampToBounds is still asked,
        // which limits the check to views the player can really get.
        follow->SetEnabled(false);
        for (const test::WindowSize window : {test::WindowSize{1280, 720}, test::WindowSize{2400, 1080}}) {
            game.Resize(window);
            game.Step();
            ASSERT_TRUE(MailInbox::IsIconVisible()) << scene;
            const engine::Rect icon = InboxIcon();
            // Collects paths over the whole sweep, so a sprite that is covered at many camera
            // positions is named once.
            std::set<std::string> covered;
            // Everything but the floor's own picture: people, monsters, the shop, the lift, the charging post.
            for (float x = 0; x <= 57.6f; x += 0.25f) {
                engine::Camera::Main()->Owner().SetWorldPosition(follow->ClampToBounds({x, 0}));
                const engine::Affine toScreen = engine::Camera::Main()->WorldToScreenSpace();
                for (const auto& sprite : engine::Scenes::FindAll<engine::SpriteRenderer>()) {
                    if (sprite->sortingOrder > -100 && OnScreen(sprite->Bounds(), toScreen).Overlaps(icon)) {
                        covered.insert(sprite->Owner().Path());
                    }
                }
            }
            EXPECT_THAT(covered, testing::IsEmpty()) << scene << " at " << window.width << "×" << window.height;
        }
    }
}

TEST(ShippedScenes, TheInboxIconKeepsClearOfTheBattleScreen) {
    test::GameDriver game("Floor5");
    game.Wait(1);
    // The largest group on any floor: four enemies, the last of them at the right edge.
    const auto encounter = engine::Scenes::FindFirst<world::MonsterEncounter>();
    // Must come before the encounter is triggered, as it only decides the group for the next
    // trigger.
    ASSERT_TRUE(encounter->ForceGroupForNextTrigger(4));
    ASSERT_TRUE(encounter->TriggerEncounter());
    for (const test::WindowSize window : {test::WindowSize{1280, 720}, test::WindowSize{2400, 1080}}) {
        game.Resize(window);
        game.Wait(1);
        EXPECT_FALSE(MailInbox::IsIconVisible());
        // It still shows for the moment it takes to notice the battle, and must not lie on a button or a text then.
        const engine::Rect icon = InboxIcon();
        const auto screen = engine::Scenes::FindFirst<battle_screen::BattleHudScreen>();
        // Looks at what is shown, buttons and labels with some text. Each overlap is reported and
        // the walk goes on, so one run names them all.
        screen->Owner().Walk(engine::Inactive::Skip, [&](engine::Node& node) {
            const auto label = node.Get<engine::Label>();
            if ((node.Get<engine::Button>() || (label && !label->text.empty())) && node.WorldRect().Overlaps(icon)) {
                ADD_FAILURE() << node.Path() << " at " << window.width << "×" << window.height;
            }
            return true;
        });
    }
}

TEST(ShippedScenes, AnEndingUnlocksTheBoardForGoodEvenIfThePlayerQuitsBeforeTheLift) {
    test::GameDriver game("TitlePage");
    game.Click("Button_打卡上班");
    ASSERT_TRUE(game.StepUntil([] { return engine::Scenes::ActiveName() == "Floor1"; }));
    run::GameFlag::Set("线索板.结局完成", true);

    game.Restart("TitlePage");
    game.Step();
    // Starting another game is what could lose the ending, had it been kept only with the progress
    // of the game that was quit.
    game.Click("Button_打卡上班");
    ASSERT_TRUE(game.StepUntil([] { return engine::Scenes::ActiveName() == "Floor1"; }));

    game.Restart("TitlePage");
    game.Step();
    // No ending is reached in this session, so the record can only show because the unlock was
    // kept.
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
        // Turns a page after each size, so the pictures show different records too.
        game.Click("Button_下一页");
    }

    // The arrows lead to the return button, and closing hands the keyboard to the button that starts a new game.
    for (const Key key : {Key::DownArrow, Key::LeftArrow, Key::DownArrow}) game.PressKey(key);
    // Held for a second, well past the moment the board closes: the key must not go on to press
    // the button that receives the keyboard next.
    game.HoldKey(Key::Return, 1);
    EXPECT_FALSE(ClueBoardPanel::IsOpen());
    // Leaves time for a new game to load, had one been started by mistake.
    game.Wait(2);
    EXPECT_EQ(engine::Scenes::ActiveName(), "TitlePage");
}

}  // namespace
}  // namespace documents
