/*
 * Tests the screen on which the player types a name: what it accepts, when it refuses to open, and
 * what has to wait for it. The NameEntry tests begin a run and open the screen themselves, while
 * the FirstMorning tests play the shipped first floor, which opens it on its own. The screen has
 * to take turns with battles, rewards, dialogues, curtains and other screens, so many tests put
 * one of these up, see Open return false, take it away and try again. Where the log is checked
 * too, it must give the reason for that very refusal.
 */
#include <SDL.h>

#include "battle/launch/battle_launcher.h"
#include "encounters/overlay/overlay.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/rewards/run_reward_collector.h"
#include "engine/assets/assets.h"
#include "engine/clock.h"
#include "engine/dialogue_tree/tree.h"
#include "engine/scene/scenes.h"
#include "save/name_entry/name_input_screen.h"
#include "save/saved_game.h"
#include "support/game/player_bot.h"
#include "ui/manager/ui_manager.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/screens/screen_pause.h"
#include "ui/screens/ui_screen_behaviour.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/player/map_player_mover.h"

namespace save {
namespace {

using run::PlayerName;
using world::DialogueManager;

class NameEntry : public testing::Test, public test::SavedGame {
protected:
    NameEntry() {
        Choose("打卡上班");
        ui::UIManager::Instance();
    }

    // An ASSERT in a helper leaves just the helper, not the test that called it. The wait gives
    // the screen time to come up before anything is typed.
    void Open() {
        ASSERT_TRUE(NameInputScreen::Open());
        Wait(0.5f);
    }
    std::string Hint() const { return TextOf("Panel/Hint"); }
};

TEST_F(NameEntry, TakesChineseThroughTheInputMethodAndKeepsIt) {
    Open();
    EXPECT_EQ(engine::Clock::Scale(), 0);
    EXPECT_EQ(Hint(), "最多 12 个字　（0/12）");
    Screenshot("name_entry_empty");
    Compose("a pai");
    // Commits text after the composition. The angle brackets are dropped and the rest counts as 3,
    // so 𠮷 is one character to the hint although it takes two UTF-16 units.
    Type("<阿派>𠮷");
    EXPECT_EQ(Hint(), "最多 12 个字　（3/12）");
    Type("一二三四五六七八九十");
    Screenshot("name_entry_full");
    ClickText("就这个名字");
    Wait(0.5f);
    EXPECT_FALSE(NameInputScreen::IsOpen());
    EXPECT_EQ(engine::Clock::Scale(), 1);
    // There is a name now, so nothing is missing and the screen stays shut.
    EXPECT_FALSE(NameInputScreen::OpenIfMissing());
    EXPECT_THAT(log.Problems(), testing::IsEmpty());

    Relaunch();
    // Eight of the ten typed numerals are kept. 阿派𠮷 is four UTF-16 units, and 4 + 8 makes the
    // limit of 12. The name is back without a continue, so it does not hang on the run.
    EXPECT_EQ(PlayerName::Get(), "阿派𠮷一二三四五六七八");
}

TEST_F(NameEntry, ReturnConfirms) {
    Open();
    Type("阿派");
    PressKey(engine::Key::Return);
    Wait(0.5f);
    EXPECT_FALSE(NameInputScreen::IsOpen());
    EXPECT_EQ(PlayerName::Get(), "阿派");
}

TEST_F(NameEntry, ABlankNameIsRefusedAndTheFieldKeepsTheKeyboard) {
    const std::vector<std::pair<const char*, std::function<void()>>> refusals{
        {"the button", [this] { Click("Confirm"); }}, {"Return", [this] { PressKey(engine::Key::Return); }}};
    for (const auto& [how, refuse] : refusals) {
        SCOPED_TRACE(how);
        Open();
        // One ordinary and one full-width space; both kinds count as blank.
        Type(" 　");
        refuse();
        EXPECT_EQ(Hint(), "名字不能是空的，随便写一个字也行");
        EXPECT_TRUE(SDL_IsTextInputActive());
        // Text still being composed is shown behind what was typed, and the refused spaces are
        // still in the field.
        Compose("pai");
        EXPECT_EQ(TextOf("TextArea/Text"), " 　pai");
        // The committed character takes the place of the composition, so the count is two spaces
        // and one character, 3.
        Type("派");
        EXPECT_EQ(Hint(), "最多 12 个字　（3/12）");
        // Cancelling keeps the name unset, so the next way of confirming starts from the same
        // state.
        ClickText("取消");
        Wait(0.5f);
    }
    EXPECT_FALSE(PlayerName::HasName());

    // With a name set, the field opens already filled with it.
    PlayerName::Set("阿派");
    Open();
    EXPECT_EQ(TextOf("TextArea/Text"), "阿派");
}

TEST_F(NameEntry, NeverOpensOverABattleNorOverTheRewardThatFollows) {
    // The reward is held back at first, as it is while a dialogue is still to be read.
    bool holdReward = true;
    // The hook answers from a local that is flipped further down, which lets the test choose when
    // the reward panel may open. The name screen is thus refused in three states in turn, each
    // with its own message: battle running, reward waiting, panel open.
    encounters::RunRewardCollector::IsDialogueOpenOrWaiting = [&holdReward] { return holdReward; };
    Fight("Near");
    EXPECT_FALSE(NameInputScreen::Open());
    EXPECT_TRUE(log.Has("[名字输入] 战斗进行中，等战斗结束再改名。"));
    WinBattle();
    ASSERT_TRUE(encounters::RunRewardCollector::IsAnyPanelWaiting());
    EXPECT_FALSE(NameInputScreen::Open());
    EXPECT_TRUE(log.Has("[名字输入] 奖励面板正等着打开，等它关掉再改名。"));
    holdReward = false;
    Step(2);
    ASSERT_TRUE(encounters::RewardPanel::Instance());
    EXPECT_FALSE(NameInputScreen::Open());
    EXPECT_TRUE(log.Has("[名字输入] 面板还开着，等它关掉再改名。"));
    // Looks the panel up again before each skip, since any of them may close it.
    for (int step = 0; step < 3 && encounters::RewardPanel::Instance(); ++step)
        encounters::RewardPanel::Instance()->SkipCurrentStep();
    Step(3);
    Open();
    EXPECT_TRUE(Sees("你是谁？"));
}

TEST_F(NameEntry, ADialogueWaitsForItAndItNeverOpensOverADialogue) {
    WriteAsset("Dialogues/Hello.json", R"({"class": "DialogueTree", "script": [{"say": "你好。"}]})");
    Open();
    // Asked for while the name screen is open, so the dialogue is held back and plays once the
    // screen is cancelled.
    DialogueManager::Instance()->OpenTreeAsset(engine::Assets::Load<engine::DialogueTree>("Dialogues/Hello"));
    Step(3);
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    Click("Cancel");
    ASSERT_TRUE(StepUntil(DialogueManager::IsAnyDialogueOpen));
    // The other way round: with the dialogue open, the name screen is the one refused.
    EXPECT_FALSE(NameInputScreen::Open());
}

TEST_F(NameEntry, WaitsForTheCurtainAndForAStoryPictureOverTheFloor) {
    const auto mover = [] { return engine::Scenes::FindFirst<world::MapPlayerMover>(); };
    // The picture is inactive until a case shows it, so an ordinary search could miss it.
    const auto picture = [] { return engine::Scenes::Find("StoryPicture", engine::Inactive::Include); };
    // The cases use the picture without checking for null.
    ASSERT_TRUE(picture());
    // Each case brings its own way to cover the floor and to clear it again. Its functions look
    // the nodes up when called, so no node is held between cases.
    const struct {
        const char* name;
        std::function<void()> cover, uncover;
        const char* refusal;
    } covers[] = {
        {"curtain", [&] { mover()->StartRoutine(ui::SceneCurtain::FadeToBlack(0.25f)); },
         [&] { mover()->StartRoutine(ui::SceneCurtain::FadeFromBlack(0.25f)); }, "画面正在转场，等黑幕拉开再改名。"},
        {"story picture", [&] { picture()->SetActive(true); }, [&] { picture()->SetActive(false); },
         "剧情画面还盖着地图，等它收起再改名。"},
    };
    for (const auto& cover : covers) {
        SCOPED_TRACE(cover.name);
        cover.cover();
        // Twice the length of the 0.25 second fade, so the curtain is fully closed here and fully
        // open after the second wait.
        Wait(0.5f);
        EXPECT_FALSE(NameInputScreen::Open());
        EXPECT_TRUE(log.Has(std::string("[名字输入] ") + cover.refusal));
        EXPECT_FALSE(Sees("你是谁？"));
        cover.uncover();
        Wait(0.5f);
        Open();
        EXPECT_TRUE(Sees("你是谁？"));
        ClickText("取消");
        Wait(0.5f);
    }
}

/// Demands of the screen manager what it is given.
class HoldingScreen final : public ui::UIScreenBehaviour {
public:
    // The factory sets this after creating the node and before the manager is handed the screen.
    ui::UIState demand;
    ui::UIState State() const override { return demand; }
};

TEST_F(NameEntry, WaitsForAScreenThatHoldsTheGameAndThenForTheDialogueThatWaitedThere) {
    WriteAsset("Dialogues/Hello.json", R"({"class": "DialogueTree", "script": [{"say": "你好。"}]})");
    // Each holder uses just one means: the first pauses time but leaves input to the game, the
    // second takes the input but does not pause time. Either one alone must be enough.
    const struct {
        const char* id;
        ui::UIState demand;
    } holders[] = {
        {"StopsTheClock", {ui::UITimeMode::Paused, ui::UIInputMode::GameAndUI}},
        {"TakesTheGamesInput", {ui::UITimeMode::Unscaled, ui::UIInputMode::UIOnly}},
    };
    const engine::Ref<ui::UIManager> manager = ui::UIManager::Instance();
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.id);
        manager->RegisterFactory(holder.id, [&holder] {
            const engine::Ref<HoldingScreen> screen = engine::Node::Create(holder.id)->Add<HoldingScreen>();
            screen->demand = holder.demand;
            return screen;
        });
        manager->Open(holder.id);
        Step(2);
        EXPECT_FALSE(NameInputScreen::Open());
        // True means that the dialogue was accepted, not that it is showing; it waits until the
        // holder is gone.
        ASSERT_TRUE(
            DialogueManager::Instance()->OpenTreeAsset(engine::Assets::Load<engine::DialogueTree>("Dialogues/Hello")));
        Step(2);
        EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen()) << "the dialogue waits for the screen too";

        // The first frame without the screen; the dialogue plays in the next.
        manager->Close(holder.id);
        // Stops at the first moment when nothing is held. The dialogue is due but not yet open,
        // and the name screen must not slip in between.
        ASSERT_TRUE(StepUntil([] { return !ui::ScreenPause::IsHeld(); }));
        ASSERT_FALSE(DialogueManager::IsAnyDialogueOpen());
        EXPECT_FALSE(NameInputScreen::Open()) << "the dialogue was asked for first";
        ASSERT_TRUE(StepUntil(DialogueManager::IsAnyDialogueOpen));
        Wait(1);
        // The dialogue has a single line, so one click ends it and the way is free for the name
        // screen.
        Click("Speech");
        ASSERT_TRUE(StepUntil([] { return !DialogueManager::IsAnyDialogueOpen(); }));
        Step(2);
        Open();
        EXPECT_TRUE(Sees("你是谁？"));
        ClickText("取消");
        Wait(0.5f);
    }
}

/// The shipped first floor, which asks for the name and holds its opening dialogue back meanwhile.
class FirstMorning : public testing::Test, public test::GameDriver {
protected:
    FirstMorning() : GameDriver(app::FirstScene) {
        Step(2);
        Click("Button_打卡上班");
        // Time for the floor to load and ask for the name; the tests press keys right away.
        Wait(1);
    }

    // Lets the bot play until it sees what is asked for. It returns false if that has not come
    // within the bound of 5000.
    bool PlayUntil(test::Sight sight) {
        return test::PlayerBot(*this).PlayUntil([sight] { return test::PlayerBot::Look() == sight; }, 5000);
    }
};

TEST_F(FirstMorning, EscapeLeavesNameEntryWithoutANameAndTheOpeningStillPlays) {
    Type("阿");
    // An unfinished composition, so the first Escape goes to the input method and the screen has
    // to stay open.
    Compose("pai");
    PressKey(engine::Key::Escape);
    Wait(0.5f);
    ASSERT_TRUE(NameInputScreen::IsOpen()) << "During a composition the key is the input method's.";
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    Screenshot("name_entry_first_floor");

    // Ends the composition, so that the next Escape reaches the screen itself.
    Compose("");
    PressKey(engine::Key::Escape);
    ASSERT_TRUE(StepUntil([this] { return Sees("2107 年 10 月 2 日"); }));
    EXPECT_FALSE(NameInputScreen::IsOpen());
    EXPECT_FALSE(PlayerName::HasName());
    // The clock still stands, now with the opening on show in place of the name screen.
    EXPECT_EQ(engine::Clock::Scale(), 0);

    // The field has given the keyboard back, and the clock runs again.
    EXPECT_TRUE(PlayUntil(test::Sight::Battle));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(FirstMorning, ANamelessPlayerContinuesIntoTheBattleThatWasLeftAndIsAskedOnceItIsOver) {
    PressKey(engine::Key::Escape);
    Wait(1);
    ASSERT_TRUE(PlayUntil(test::Sight::Battle));
    Wait(2);
    Click("Pause");
    ClickText("返回主界面");
    Step(4);
    Click("Button_继续委托");
    Wait(2);
    // The name is still missing, but the battle comes first: the screen must not lie over it, and
    // the button to end the turn must be within reach.
    EXPECT_FALSE(NameInputScreen::IsOpen());
    EXPECT_FALSE(Sees("你是谁？"));
    EXPECT_TRUE(CanReach("NextTurn"));
    EXPECT_EQ(engine::Clock::Scale(), 0);
    Screenshot("continued_battle_without_a_name");

    // The bot fights the battle out and takes its reward; it stops as soon as the name is asked.
    ASSERT_TRUE(test::PlayerBot(*this).PlayUntil(NameInputScreen::IsOpen, 5000));
    // The name is asked for after the battle has ended and its panels are closed, not in between.
    EXPECT_FALSE(battle::BattleLauncher::AnyBattleRunning());
    EXPECT_FALSE(encounters::Overlay::AnyOpen());
    Wait(1);
    EXPECT_TRUE(Sees("你是谁？"));
    Screenshot("name_entry_after_the_continued_battle");

    PressKey(engine::Key::Escape);
    ASSERT_TRUE(PlayUntil(test::Sight::Walking));
    Wait(1);
    // Declining once is enough here: back on the map, the question does not return a second later
    // and the clock runs.
    EXPECT_FALSE(NameInputScreen::IsOpen());
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    EXPECT_EQ(engine::Clock::Scale(), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace save
