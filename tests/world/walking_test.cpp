/*
 * Checks how the player moves about a floor and what takes that control away: keys and touch
 * buttons, the camera, the walk cycle, the interact prompt and the gold and mail icons. Input goes
 * in through the game driver, and results are read from body velocity, sprite names and what is
 * visible on screen. Tests that cover the map follow one pattern: open the cover, let frames pass,
 * check that the floor has given way, remove the cover and check that it has come back. Custom
 * assets are written before the floor is entered.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "documents/inbox/mail_inbox.h"
#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "engine/assets/assets.h"
#include "engine/clock.h"
#include "engine/dialogue_tree/tree.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "run/state/run_state.h"
#include "save/name_entry/name_input_screen.h"
#include "ui/manager/ui_manager.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/screens/ui_screen_behaviour.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/encounter/monster_encounter.h"
#include "world/exit/boss_relic_flow.h"
#include "world/exit/floor_exit.h"
#include "world/hud/interact_prompt.h"
#include "world/hud/map_hud_state.h"
#include "world/hud/run_gold_hud.h"
#include "world/player/camera_follow.h"
#include "world/player/map_player_mover.h"
#include "world/test_floor.h"

namespace world {
namespace {

using engine::Key;
using engine::Scenes;
using engine::Vec2;
using test::TestFloor;

// Has no behaviour of its own, so whether it blocks the map depends on its layer alone.
class PlainScreen final : public ui::UIScreenBehaviour {};

// Uses the layer's name as the screen id, so UIRegistry.json has to hold an entry of that name.
// The factory keeps its own copy of the id because it outlives this call.
void OpenScreen(ui::UILayer layer) {
    const auto manager = ui::UIManager::Instance();
    const std::string id = base::EnumName(layer);
    manager->RegisterFactory(id, [id] { return engine::Node::Create(id)->Add<PlainScreen>(); });
    manager->Open(id);
}

Vec2 Velocity() {
    // Takes the first body in the scene, so it suits scenes where that is the walker.
    return Scenes::FindFirst<engine::Body>()->velocity;
}

/// The sprite's name, with "<" in front when it is mirrored.
std::string Pose(const TestFloor& game, std::string_view node) {
    const auto look = game.Find(node)->Get<engine::SpriteRenderer>();
    return (look->flipX ? "<" : "") + look->sprite->Name();
}

TEST(Walking, KeysAndButtonsAddUpAndNoDirectionIsFaster) {
    // Keys to the right and a button to the left cancel out.
    EXPECT_EQ(WalkDirection({1, 0}, -1), Vec2{});
    EXPECT_EQ(WalkDirection({1, 0}, 1), (Vec2{1, 0}));
    // Key and button together give x = 2, which is cut to 1 before the diagonal is scaled: 1/√2,
    // about 0.71. Without the cut, (2, 1) would give 0.89.
    EXPECT_FLOAT_EQ(WalkDirection({1, 1}, 1).x, std::sqrt(0.5f));
}

TEST(Walking, ThePlayerStaysOnTheFloorAndTheViewInsideItsPicture) {
    TestFloor game;
    game.Enter(R"({"template": "Templates/电梯"})");
    const auto camera = game.Find("Camera");
    // W and A together push the player into the upper left corner, so both limits are met in one
    // walk.
    game.KeyDown(Key::W);
    game.HoldKey(Key::A, 1.5f);
    game.KeyUp(Key::W);
    EXPECT_NEAR(game.PlayerPosition().x, 0.85f, 0.1f);
    EXPECT_NEAR(game.PlayerPosition().y, -1.55f, 0.1f);
    // The view is 19.2 wide, so a camera at 9.6 has its left edge at 0. At the far end 48 + 9.6
    // puts the right edge at 57.6, the end of the picture.
    EXPECT_NEAR(camera->WorldPosition().x, 9.6f, 0.01f);
    game.Step(3);
    // The player stands but still faces left: stopping does not reset the mirroring.
    EXPECT_EQ(Pose(game, "Player/Look"), "<主角_站立");

    game.KeyDown(Key::S);
    game.KeyDown(Key::D);
    game.Wait(1);
    // Only D is held from here. The pose has to be a walking one, no longer mirrored, and the long
    // wait takes the player to the right-hand end.
    game.KeyUp(Key::S);
    EXPECT_THAT(Pose(game, "Player/Look"), testing::StartsWith("主角_行走"));
    game.Wait(11);
    EXPECT_NEAR(game.PlayerPosition().x, 56.75f, 0.1f);
    EXPECT_NEAR(game.PlayerPosition().y, -2.3f, 0.1f);
    EXPECT_NEAR(camera->WorldPosition().x, 48, 0.01f);
    EXPECT_NEAR(camera->WorldPosition().y, 0, 0.01f);
    EXPECT_TRUE(game.Sees("交互进入下一层"));
    game.Screenshot("floor_end");
    EXPECT_THAT(game.log.Problems(), testing::IsEmpty());
}

TEST(Walking, TheCameraTakesItsBoundsFromAnyTwoCornersOrASprite) {
    TestFloor game;
    game.Enter();
    const auto follow = Scenes::FindFirst<CameraFollow2D>();
    // The corners are swapped on purpose. With half a view of 9.6 by 5.4, the limits are 20 - 9.6
    // = 10.4 and -12 + 5.4 = -6.6.
    follow->minBounds = {20, 12};
    follow->maxBounds = {-20, -12};
    EXPECT_NEAR(follow->ClampToBounds({99, -99}).x, 10.4f, 0.001f);
    EXPECT_NEAR(follow->ClampToBounds({99, -99}).y, -6.6f, 0.001f);
    // Now x runs from 16 to 20, less than the 19.2 of the view, so the camera rests in the middle,
    // at 18.
    follow->maxBounds.x = 16;
    EXPECT_NEAR(follow->ClampToBounds({99, 0}).x, 18, 0.001f) << "narrower than the view";
    // Equal x values leave no area, which turns the limits off for y as well, although y still
    // spans 24.
    follow->maxBounds.x = 20;
    EXPECT_EQ(follow->ClampToBounds({99, 99}), (Vec2{99, 99})) << "no area, no bounds";
    // A sprite takes over from the corners, which still have no area here, and gives the same 48
    // as the end of the floor.
    follow->autoBoundsFrom = game.Find("Backdrop");
    EXPECT_NEAR(follow->ClampToBounds({99, 0}).x, 48, 0.001f);
}

TEST(Walking, AFrameCycleMirrorsRestsAndFreezesWithTheClock) {
    TestFloor game;
    // Four frames a second is 0.25 s a frame, so 0.3 s reaches the second picture with 0.05 s
    // over. The null at the end of the list has to be tolerated.
    game.LoadScene("Stage", R"([{"name": "Walker", "components": [{"class": "Body", "gravityScale": 0},
        {"class": "PlayerWalkAnimation2D", "framesPerSecond": 4,
         "rightFrames": ["Art/People/主角_站立", "Art/People/主角_行走1", null]}]}])");
    const auto body = Scenes::FindFirst<engine::Body>();
    body->velocity.x = -1;
    game.Wait(0.3f);
    EXPECT_EQ(Pose(game, "Walker"), "<主角_行走1");
    // Velocity is left as it is, so the cycle is held by the clock and not by the walker stopping.
    engine::Clock::SetScale(0);
    game.Wait(0.3f);
    EXPECT_EQ(Pose(game, "Walker"), "<主角_行走1");
    engine::Clock::SetScale(1);
    body->velocity.x = 1;
    // With the 0.05 s left over, 0.22 s more would make 0.27 and change the picture. Since turning
    // restarts the timer, 0.22 stays below 0.25 and the picture holds.
    game.Wait(0.22f);
    EXPECT_EQ(Pose(game, "Walker"), "主角_行走1") << "turning restarts the timer, not the cycle";
    // At rest the first frame is shown at once, without waiting for the timer.
    body->velocity.x = 0;
    game.Step();
    EXPECT_EQ(Pose(game, "Walker"), "主角_站立");
}

TEST(TouchButtons, HoldToWalkUntilBothAreHeldOrTheFingerSlidesOff) {
    TestFloor game;
    game.Enter();
    game.TouchDown("Right", 0);
    game.Step(3);
    EXPECT_GT(Velocity().x, 0);
    // A second finger on the other button cancels the first, and lifting either one leaves the
    // other in force.
    game.TouchDown("Left", 1);
    game.Step(3);
    EXPECT_EQ(Velocity().x, 0);
    game.TouchUp(0);
    game.Step(3);
    EXPECT_LT(Velocity().x, 0);
    // Sliding off ends the press, and sliding back does not start a new one: the finger has to be
    // put down on the button again.
    game.TouchMove(Vec2{900, 500}, 1);
    game.TouchMove("Left", 1);
    game.Step(3);
    EXPECT_EQ(Velocity().x, 0);
}

TEST(TouchButtons, ATemplateWithoutTheInteractButtonStillWalks) {
    TestFloor game;
    // This pad has no interact button and carries a caption under Right. The missing button is
    // reported once, the caption is not visible, and the walking buttons still work.
    game.WriteAsset("UI/Move/Move.json", R"({"class": "Template", "children": [{"name": "Pad", "children": [
        {"name": "Left", "position": [-200, 0], "components": [{"class": "Image"}]},
        {"name": "Right", "components": [{"class": "Image"}],
         "children": [{"name": "Caption", "components": [{"class": "Label", "text": "向右"}]}]}]}]})");
    game.Enter();
    EXPECT_EQ(game.log.Count("找不到交互按钮"), 1);
    EXPECT_FALSE(game.Sees("向右"));
    game.TouchDown("Right");
    game.Step(3);
    EXPECT_GT(Velocity().x, 0);
}

TEST(Blocking, WhateverCoversTheMapStopsThePlayerThePromptAndTheButtons) {
    // Each entry is one way of covering the map with the way to undo it. All of them go through
    // the same checks in the loop below.
    const struct {
        const char* name;
        std::function<void()> open, close;
    } blockers[] = {
        {"overlay", [] { BossRelicFlow::DebugOpenPicker(3); }, [] { encounters::BossRelicPanel::Instance()->Close(); }},
        {"screen", [] { OpenScreen(ui::UILayer::Window); }, [] { ui::UIManager::Instance()->CloseAll(); }},
        {"inbox", [] { documents::MailInbox::Open(); }, documents::MailInbox::Close},
        {"clock", [] { engine::Clock::SetScale(0); }, [] { engine::Clock::SetScale(1); }},
        {"curtain", [] { Scenes::FindFirst<MapPlayerMover>()->StartRoutine(ui::SceneCurtain::FadeToBlack(0)); },
         ui::SceneCurtain::HideNow},
    };
    TestFloor game;
    // Gives OpenScreen its two ids. Window is a layer that blocks the map, and Battlefield is the
    // one that does not.
    game.WriteAsset("UIRegistry.json", R"({"class": "UIRegistry", "entries": [
        {"id": "Window", "layer": "Window"}, {"id": "Battlefield", "layer": "Battlefield"}]})");
    for (const auto& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        // A fresh floor for each cover, with the player inside the exit, so prompt and key would
        // work if nothing were in the way.
        game.Enter(TestFloor::Exit());
        // The finger goes down before the cover opens and stays down until after it closes. This
        // is what shows that blocking drops a held button and does not merely pause it.
        game.TouchDown("Left");
        blocker.open();
        game.Step(4);
        EXPECT_FALSE(game.CanWalk());
        EXPECT_FALSE(game.Sees("交互进入下一层"));
        EXPECT_FALSE(game.CanReach("Inter"));
        game.PressKey(Key::E);
        EXPECT_FALSE(game.TheExit()->Used());

        blocker.close();
        game.Wait(0.6f);
        EXPECT_EQ(Velocity(), Vec2{}) << "the held button was let go of";
        game.TouchUp();
        EXPECT_TRUE(game.Sees("交互进入下一层"));
        EXPECT_TRUE(game.CanWalk());
    }
    // The counterpart to the loop: a screen on this layer is open and the player can still walk.
    OpenScreen(ui::UILayer::Battlefield);
    game.Step(4);
    EXPECT_TRUE(game.CanWalk());
}

TEST(Blocking, UnblockingLeavesOffWhatTheDesignerSwitchedOff) {
    TestFloor game;
    game.LoadScene(
        "Stage",
        R"([{"template": "Templates/玩家", "overrides": {"Player:MapPlayerMover": {"inputEnabled": false}}}])");
    // Stopping and restarting the clock blocks and then unblocks the mover. Unblocking must give
    // back the earlier setting, here off, and not simply switch input on.
    engine::Clock::SetScale(0);
    game.Step(2);
    engine::Clock::SetScale(1);
    EXPECT_FALSE(game.CanWalk());
}

TEST(Prompt, SomeoneToTalkToGoesBeforeTheExitByKeyAndByButton) {
    TestFloor game;
    game.WriteTree("闲聊");
    // At the start both are in reach: the exit, and the colleague at x = 3 with a radius of 1. The
    // exit's prompt has to give way.
    game.Enter(TestFloor::Exit() + R"(, {"name": "同事", "position": [3, -1.6], "components": [
        {"class": "Blackboard"}, {"class": "DialogueController", "tree": "Dialogues/闲聊"},
        {"class": "DialogueInteractable", "treeController": ".", "interactRadius": 1}]})");
    EXPECT_FALSE(game.Sees("交互进入下一层"));
    // The second pass also shows that the same person can be talked to again.
    for (const bool byKey : {true, false}) {
        byKey ? game.PressKey(Key::E) : game.Tap("Inter");
        ASSERT_TRUE(DialogueManager::IsAnyDialogueOpen());
        game.ContinueDialogue();
        game.Wait(0.5f);
    }
    // Walking right leaves the colleague's radius while the exit is still in reach, and its prompt
    // takes over.
    EXPECT_TRUE(game.WalkUntil(Key::D, [&] { return game.Sees("交互进入下一层"); }));
}

// On a phone the hand button is the way into a shop, and the shop's 离开 lies where the button was.
TEST(Prompt, OnlyTwoDeliberateTapsOnTheHandOpenTheShopAndLeaveIt) {
    // `press` receives a fixed screen point, so its later taps hit whatever lies there by then.
    // `left` tells whether the player should have left the shop at the end.
    const struct {
        const char* name;
        void (*press)(TestFloor&, Vec2);
        bool left;
    } habits[] = {
        {"a double tap",
         [](TestFloor& game, Vec2 hand) {
             game.Tap(hand);
             game.Tap(hand);
         },
         false},
        {"a double click", [](TestFloor& game, Vec2 hand) { game.DoubleClick(hand); }, false},
        {"two taps a second apart",
         [](TestFloor& game, Vec2 hand) {
             game.Tap(hand);
             game.Wait(1);
             game.Tap(hand);
         },
         true},
        // Reading the shop's pictures from a slow disk: the second tap comes in late, but was made before the shop was
        // seen.
        {"a double tap whose first tap slows a frame",
         [](TestFloor& game, Vec2 hand) {
             game.Tap(hand);
             game.InOneFrame(0.6f, [&] { game.Tap(hand); });
         },
         false},
        {"a double tap whose second finger lifts after the slow frame",
         [](TestFloor& game, Vec2 hand) {
             game.Tap(hand);
             game.InOneFrame(0.6f, [&] { game.TouchDown(hand); });
             game.TouchUp();
         },
         false},
        {"a tap just after the slow frame showed the shop",
         [](TestFloor& game, Vec2 hand) {
             game.Tap(hand);
             // The slow frame passes without a tap, so the shop has been seen by the time the
             // second one comes. A gap of 0.2 s is then enough for it to count.
             game.InOneFrame(0.6f, [] {});
             game.Wait(0.2f);
             game.Tap(hand);
         },
         true},
    };
    for (const auto& habit : habits) {
        SCOPED_TRACE(habit.name);
        TestFloor game;
        game.Enter(R"({"name": "商店", "template": "Templates/商店", "position": [3.5, -1.6]})");
        // Read before the first tap, while the button is still uncovered; once the shop is open
        // the point belongs to the shop.
        const std::optional<Vec2> hand = test::Target("Inter").ReachablePoint();
        ASSERT_TRUE(hand);
        habit.press(game, *hand);
        game.Step();
        if (&habit == &habits[0]) game.Screenshot("shop_after_a_double_tap");
        EXPECT_EQ(static_cast<bool>(encounters::ShopTemplatePanel::Instance()), !habit.left);
        EXPECT_EQ(static_cast<bool>(game.Find("商店")), !habit.left) << "the shop is spent only by leaving it";
        EXPECT_THAT(game.log.Problems(), testing::IsEmpty());
    }
}

TEST(Prompt, TheBubbleStaysOnTheCanvas) {
    // The bubble keeps 328 from the sides, 68 from the top and 8 from the bottom. On half a canvas
    // of 960 by 540 that gives 632, 472 and -532.
    EXPECT_EQ(InteractPrompt::ClampAnchored({-999, 999}, {1920, 1080}), (Vec2{-632, 472}));
    EXPECT_EQ(InteractPrompt::ClampAnchored({999, -999}, {1920, 1080}), (Vec2{632, -532}));
    // A canvas too small for those margins centres the bubble between the crossed limits: the top
    // one is 20 - 68 = -48 and the bottom one -20 + 8 = -12, which makes -30.
    EXPECT_EQ(InteractPrompt::ClampAnchored({50, 50}, {600, 40}), (Vec2{0, -30}));
}

/// The map's own gold and the inbox's icon come and go together.
void ExpectFloorHud(const TestFloor& game, bool shown) {
    EXPECT_EQ(static_cast<bool>(game.Find("金币字")), shown) << "the gold";
    EXPECT_EQ(static_cast<bool>(game.Find("MailIconButton")), shown) << "the inbox's icon";
}

TEST(FloorHud, GivesWayToAPanelNameEntryTheCurtainAndAStoryPictureAndComesBackAfter) {
    TestFloor game;
    // The actions refer to the game, so it has to be built before the table.
    const struct {
        const char* name;
        std::function<void()> cover, uncover;
    } covers[] = {
        {"charging post", [&] { game.PressKey(Key::E); }, [&] { game.ClickText("离开（什么都不做）"); }},
        {"name entry", [] { save::NameInputScreen::Open(); }, [&] { game.ClickText("取消"); }},
        {"curtain", [] { Scenes::FindFirst<MapPlayerMover>()->StartRoutine(ui::SceneCurtain::FadeToBlack(0.25f)); },
         [] { Scenes::FindFirst<MapPlayerMover>()->StartRoutine(ui::SceneCurtain::FadeFromBlack(0.25f)); }},
        {"a dialogue's full-screen picture",
         [] {
             DialogueManager::Instance()->OpenTreeAsset(engine::Assets::Load<engine::DialogueTree>("Dialogues/开场图"));
         },
         [&] { game.ContinueDialogue(); }},
    };
    // The statement between showing and hiding the picture holds the dialogue open, so the picture
    // stays up until the test continues it.
    game.WriteAsset("Dialogues/开场图.json", R"({"class": "DialogueTree", "script": [
        {"do": {"class": "SetImage", "targetName": "StoryPicture", "sprite": "Art/Story/开场"}}, {"say": "六点五十。"},
        {"do": {"class": "SetImage", "targetName": "StoryPicture", "visible": false}}]})");
    // The post stands where the player starts, so E reaches it without walking.
    game.Enter(R"({"template": "Templates/充电桩", "name": "充电桩", "position": [3.5, -3.2]})");
    ui::UIManager::Instance();
    for (const auto& cover : covers) {
        SCOPED_TRACE(cover.name);
        ExpectFloorHud(game, true);
        cover.cover();
        game.Step(2);
        ExpectFloorHud(game, false);
        // The first check falls within the curtain's 0.25 s fade and this one after it, so a
        // display that returns when the fade ends is caught as well.
        game.Wait(0.5f);
        ExpectFloorHud(game, false);

        cover.uncover();
        // The return is checked at the top of the next pass, and after the last cover by the line
        // below the loop.
        game.Wait(0.5f);
    }
    ExpectFloorHud(game, true);
}

// An action that fails ends its dialogue at once, before the step that would have hidden the picture.
TEST(FloorHud, ADialogueCutShortTakesItsPictureWithItAndGivesBackTheFloor) {
    TestFloor game;
    // The null enemy is what makes EnterBattle fail, right after the statement is continued.
    game.WriteAsset("Dialogues/断了.json", R"({"class": "DialogueTree", "script": [
        {"do": {"class": "SetImage", "targetName": "StoryPicture", "sprite": "Art/Story/电梯"}}, {"say": "到了。"},
        {"do": {"class": "EnterBattle", "enemies": [null]}},
        {"do": {"class": "SetImage", "targetName": "StoryPicture", "visible": false}}]})");
    game.Enter();
    DialogueManager::Instance()->OpenTreeAsset(engine::Assets::Load<engine::DialogueTree>("Dialogues/断了"));
    game.Step(2);
    ASSERT_TRUE(game.Find("StoryPicture"));
    game.ContinueDialogue();
    game.Wait(0.5f);
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    // The step that hides the picture was never reached, so the picture can only have been removed
    // by the end of the dialogue. The map must not stay blocked either.
    EXPECT_FALSE(game.Find("StoryPicture"));
    EXPECT_FALSE(MapHudState::IsBlockedNow());
    EXPECT_TRUE(game.CanWalk());
    ExpectFloorHud(game, true);
    game.Screenshot("dialogue_cut_short");
}

TEST(FloorHud, AnIntroOverTheCurtainStillOpensItsMail) {
    TestFloor game;
    game.WriteAsset("Dialogues/电梯里.json", R"({"class": "DialogueTree", "script": [
        {"do": {"class": "OpenMailInbox", "mailId": "welcome"}}, {"say": "到了。"}]})");
    // Floor 2 is where the exit of the starting floor leads, so this intro plays on the way.
    game.WriteAsset("Dialogues/FloorIntroTable.json",
                    R"({"class": "FloorIntroTable", "entries": [{"floor": 2, "tree": "Dialogues/电梯里"}]})");
    game.Enter(TestFloor::Exit());
    game.PressKey(Key::E);
    ASSERT_TRUE(game.StepUntil(documents::MailInbox::IsOpen));
    game.Wait(0.5f);
    EXPECT_TRUE(ui::SceneCurtain::IsCovering());
    // Two covers are up at once, the curtain and the inbox. Closing the inbox alone must not bring
    // the floor's icons back.
    ExpectFloorHud(game, false);
    game.Screenshot("intro_mail");

    // The mail is closed first, and only then is the statement behind it continued.
    game.Click("Panel/Close");
    game.Wait(0.5f);
    game.ContinueDialogue();
    // The curtain lifts last, so the next scene has to be active by then.
    ASSERT_TRUE(game.StepUntil([] { return !ui::SceneCurtain::IsCovering(); }));
    EXPECT_EQ(Scenes::ActiveName(), TestFloor::NextSceneName);
    game.Step();
    ExpectFloorHud(game, true);
}

TEST(GoldOverlay, FollowsTheRunsGoldAndToleratesNoSecond) {
    TestFloor game;
    // The floor already has its gold display, so this one has to remove itself, node included, and
    // leave the first as the instance. The 150 is the starting 200 less the 50 spent.
    game.Enter(R"({"name": "Second", "components": [{"class": "RunGoldHud"}]})");
    run::RunState::SpendGold(50);
    EXPECT_EQ(game.TextOf("金币字"), "金币 150");
    EXPECT_FALSE(game.Find("Second"));
    EXPECT_TRUE(RunGoldHud::Instance());
}

TEST(GoldOverlay, ItsLogNamesWhatHidTheGoldABattleOrTheRewardThatOutlastsIt) {
    TestFloor game;
    game.Enter(TestFloor::Monster("怪", 20));
    // The messages collected at the end are written only with this on, so it is set before the
    // first battle.
    RunGoldHud::Instance()->logHud = true;
    // The loss comes first because the same monster is then fought again, which a win would not
    // leave to be done.
    for (const bool win : {false, true}) {
        ASSERT_TRUE(game.Encounter("怪")->TriggerEncounter());
        win ? game.WinBattle() : game.LoseBattle();
        EXPECT_EQ(static_cast<bool>(game.Find("金币字")), !win) << "a won battle's reward covers the floor";
        game.SkipReward();
        game.Step(2);
        EXPECT_TRUE(game.Find("金币字"));
    }
    std::vector<std::string> changes;
    for (const std::string& line : game.log.Messages()) {
        // Keeps the lines that report a change and cuts the detail from the full-width bracket on.
        // A line without a bracket is kept whole, because substr then runs to the end.
        if (line.starts_with("[金币HUD] ") && base::Contains(line, " → "))
            changes.push_back(line.substr(0, line.find("（")));
    }
    // After the loss the gold returns with the end of the battle. After the win it returns only
    // when the reward is gone, and the log gives that as the reason.
    EXPECT_THAT(changes,
                testing::ElementsAre("[金币HUD] 战斗进行中 → 隐藏金币", "[金币HUD] 战斗结束 → 恢复显示并刷新",
                                     "[金币HUD] 战斗进行中 → 隐藏金币", "[金币HUD] 楼层不再被盖住 → 恢复显示并刷新"));
}

}  // namespace
}  // namespace world
