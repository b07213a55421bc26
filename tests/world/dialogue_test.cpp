/*
 * Plays small scripted dialogues through the real box, mouse and keyboard, from the typing of one
 * line to choices, mail, pictures, battles and objects in a room. A script becomes an asset, the
 * dialogue manager opens it, and the test reads the box and clicks as a player would. The
 * WaitInput mark is the common signal that a line is typed out and can be dismissed. Flags,
 * counters and the log outlive one dialogue within a test, so loops reset them or compare with the
 * count before.
 */
#include <gmock/gmock.h>

#include "battle/fight/fight_manager.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/mail/mail_database.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/draw/frame_stats.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"
#include "support/game/game_driver.h"
#include "ui/music/music_manager.h"
#include "world/dialogue/actions/mail_actions.h"
#include "world/dialogue/actions/story_actions.h"
#include "world/dialogue/box/dialogue_box_view.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/dialogue/talk/dialogue_interactable.h"
#include "world/dialogue/talk/player_interactor.h"

namespace world {
namespace {

using engine::Key;
using engine::Scenes;
using run::GameCounter;
using run::GameFlag;
using testing::ElementsAre;
using testing::IsEmpty;

// In the middle and low on the screen, used for clicks that are meant for the dialogue itself and
// not for a button.
constexpr engine::Vec2 Anywhere{960, 800};

class Dialogue : public testing::Test {
protected:
    // Clicks need an event system, so even the emptiest room has one.
    Dialogue() { game.LoadScene("Room", R"([{"name": "Events", "components": [{"class": "EventSystem"}]}])"); }

    void WriteTree(const std::string& name, const std::string& script) {
        game.WriteAsset(name + ".json", R"({"class": "DialogueTree", "script": )" + script + "}");
    }

    void Play(const std::string& script) {
        // A new asset name for each script, so that a second Play in one test cannot be given the
        // tree of the first.
        const std::string name = base::Format("Tree{}", ++_trees);
        WriteTree(name, script);
        DialogueManager::Instance()->OpenTreeAsset(engine::Assets::Load<engine::DialogueTree>(name));
    }

    /// Lets the statement type out, dismisses it and answers its text.
    std::string Read() {
        // The text is read only once the line is complete, and before the click, which would
        // replace or remove it.
        EXPECT_TRUE(game.StepUntil([&] { return game.Find("WaitInput") != nullptr; }));
        const std::string text = game.TextOf("Speech");
        game.Click(Anywhere);
        // Gives the dialogue time to reach its next step, so that a caller can check at once what
        // followed the line.
        game.Step(2);
        return text;
    }

    std::string Talk() {
        game.Step(2);
        game.PressKey(Key::E);
        // Tells "nobody answered the key" apart from a line, and avoids waiting for a box that
        // will not come.
        return DialogueManager::IsAnyDialogueOpen() ? Read() : "(nobody)";
    }

    /// A room in which the player stands at the origin.
    void EnterRoom(const std::string& nodes) {
        // The given nodes are added after the player in the same scene. Without gravity the player
        // stays at the origin, so distances to the objects can be read from their positions.
        game.LoadScene("Room", R"([{"name": "Events", "components": [{"class": "EventSystem"}]},
            {"name": "Player", "tag": "Player", "components": [{"class": "PlayerInteractor"},
                {"class": "Body", "gravityScale": 0}, {"class": "BoxCollider"}]}, )" +
                                   nodes + "]");
    }

    test::GameDriver game;

private:
    int _trees = 0;
};

TEST_F(Dialogue, AStatementTypesOutAClickCompletesItAndOnlyAnotherClickGoesOn) {
    Play(R"([{"actor": "Actors/小满", "expression": "sad", "say": "[playerName]，外面下雨了吗？我的台子背对着门。"}])");
    game.Step(6);
    // After six frames three characters are out. They belong to the name put in for [playerName],
    // so the variable is replaced before the typing starts.
    EXPECT_EQ(game.TextOf("Speech"), "Un-");
    EXPECT_EQ(game.TextOf("Name"), "小满");
    // The portrait is chosen by the actor together with the expression.
    EXPECT_EQ(game.Find("Portrait")->Get<engine::Image>()->sprite->Name(), "小满_sad");
    game.Click(Anywhere);
    game.Step(5);
    EXPECT_EQ(game.TextOf("Speech"), "Un-a，外面下雨了吗？我的台子背对着门。");
    game.Screenshot("dialogue_box");
    // Space must not dismiss the line, and neither may waiting: the clock still stands at 0, so
    // the dialogue is still open.
    game.PressKey(Key::Space);
    game.Wait(3);
    EXPECT_EQ(engine::Clock::Scale(), 0);
    Read();
    EXPECT_FALSE(game.Find("Portrait"));
    EXPECT_EQ(engine::Clock::Scale(), 1);
}

TEST_F(Dialogue, OnlyAsciiMarksPauseCtrlHurriesAndAClickThatCutsAVoiceAlsoGoesOn) {
    // The box has to exist before its typewriter can be found and slowed down.
    game.Step();
    Typewriter& typewriter = Scenes::FindFirst<DialogueBoxView>()->typewriter;
    // Delays this long differ by far more than the tolerance, so the total tells which marks
    // caused a pause.
    typewriter.subtitleDelays = {.characterDelay = 0.5f, .sentenceDelay = 5, .commaDelay = 1};
    const auto secondsToType = [&](const std::string& text, bool hurried) {
        if (hurried) game.KeyDown(Key::LeftControl);
        Play(base::Format(R"([{{"say": "{}"}}])", text));
        int frames = 0;
        // The limit ends the loop if the line never completes; the measured time then fails the
        // check.
        while (!game.Find("WaitInput") && frames < 1000) {
            game.Step();
            ++frames;
        }
        game.KeyUp(Key::LeftControl);
        EXPECT_EQ(Read(), text);
        return static_cast<float>(frames) * test::TestEngine::FrameSeconds;
    };
    // Four characters at 0.5 s make 2 s, so the full-width comma and stop add nothing.
    EXPECT_NEAR(secondsToType("一，二。", false), 2, 0.05f);
    // The same 2 s for four characters, plus 1 for the comma and 5 for the full stop.
    EXPECT_NEAR(secondsToType("a,b.", false), 8, 0.05f);
    // Holding Ctrl cuts the 8 s to a tenth, pauses included.
    EXPECT_NEAR(secondsToType("a,b.", true), 0.8f, 0.05f);

    Play(R"([{"say": "听我说完", "voice": "Music/Lobby"}])");
    game.Step(2);
    // With a voice the whole text stands there at once in spite of the 0.5 s per character, but
    // the mark is missing as long as the voice plays.
    EXPECT_EQ(game.TextOf("Speech"), "听我说完");
    EXPECT_FALSE(game.Find("WaitInput"));
    // This one click both stops the voice and dismisses the line, whereas on a silent line that is
    // still typing the first click only completes it.
    game.Click(Anywhere);
    game.Step(2);
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
}

TEST_F(Dialogue, AnAnsweredCountdownCannotFireIntoTheNextChoiceAndAnUnansweredOneTakesTheLast) {
    Play(R"([{"choices": [{"text": "甲"}, {"text": "乙", "goto": "end"}], "time": 1},
             {"choices": [{"text": "丙", "goto": "end"}, {"text": "丁"}], "time": 3},
             {"say": "默认了"}])");
    game.Step();
    game.ClickText("甲");
    // Longer than the first countdown of 1 s but short of the second of 3 s. If the answered one
    // were still running, it would have taken the last option by now and 丙 would be gone.
    game.Wait(2);
    EXPECT_TRUE(game.Sees("丙"));
    // The second list runs out here. 丙 would jump to the end, so reaching this line proves that
    // the last option, 丁, was taken.
    EXPECT_EQ(Read(), "默认了");
}

TEST_F(Dialogue, AChoiceKeepsTheLastStatementBesideItButNeverOneOfAnEarlierDialogue) {
    Play(R"([{"actor": "Actors/小满", "say": "选吧"}, {"choices": [{"text": "甲"}]}])");
    Read();
    game.Screenshot("dialogue_choice");
    EXPECT_TRUE(game.Sees("选吧"));
    EXPECT_TRUE(game.Find("Portrait"));
    // Ends the talk, so that the next one can open and be checked for remains of this one.
    game.ClickText("甲");

    Play(R"([{"choices": [{"text": "乙"}, {"text": "丙"}, {"text": "丁"}]}])");
    game.Step();
    EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({"乙", "丙", "丁"}));
    EXPECT_FALSE(game.Sees("选吧"));
    // Stacked down from the template, 84 high with 24 between them.
    const engine::Ref<engine::Node> options = game.Find("DialogueOptionsGroup");
    // Three options make 252, two gaps 48 and the margins 20, together 320. From -10 each
    // following option lies 84 + 24 = 108 lower.
    EXPECT_EQ(options->transform.size.y, 3 * 84 + 2 * 24 + 20);
    std::vector<float> heights;
    for (const engine::Ref<engine::Node>& button : options->Children()) {
        // Skips the inactive template, which is a child of the same group.
        if (button->IsActiveSelf()) heights.push_back(button->transform.position.y);
    }
    EXPECT_THAT(heights, ElementsAre(-10, -118, -226));
}

/// A player's presses in a talk with choices, each this many seconds after the last, and whether the talk got past
/// its last list of choices.
struct ChoiceHabit {
    const char* name;
    const char* script;
    /// Which option of the list on the screen; -1 clicks the line that waits, where the first option is to come, or
    /// only waits when none does.
    struct Press {
        // The default press is a single click on the first option, straight after the previous
        // press.
        int option = 0;
        float after = 0;
        bool twice = false;
        /// How far above the option's centre.
        float above = 0;
    };
    std::vector<Press> presses;
    // Whether the flag behind the last list is set, that is, whether the talk got all the way
    // through.
    bool answered = false;
    /// What is still on the screen after the presses.
    const char* seen = nullptr;
};

// Two lists of two options, the second where the first was, and a flag after both.
constexpr const char* TwoLists = R"([{"choices": [{"text": "甲"}, {"text": "乙"}]},
    {"choices": [{"text": "丙"}, {"text": "丁"}]}, {"do": {"class": "SetFlag", "flagName": "选完"}}])";

// A line, then a list of two options.
constexpr const char* LineThenList = R"([{"say": "选吧"}, {"choices": [{"text": "甲"}, {"text": "乙"}]},
    {"do": {"class": "SetFlag", "flagName": "选完"}}])";

TEST_F(Dialogue, OnlyTheHalfOfADoubleClickThatWouldPickAChoiceItBroughtUpIsHeldBack) {
    // Where the options of a list of two lie.
    Play(R"([{"choices": [{"text": "左"}, {"text": "右"}]}])");
    game.Step();
    std::vector<engine::Vec2> places;
    for (const engine::Ref<engine::Node>& button : game.Find("DialogueOptionsGroup")->Children()) {
        // Remembered as points because the habits click where an option is going to be, before the
        // button exists.
        if (button->IsActiveSelf()) places.push_back(test::Target(button).Centre().value());
    }
    ASSERT_EQ(places.size(), 2);
    game.Click(places[1]);
    // Keeps this click from counting as the first half of a double click with the first habit.
    game.Wait(1);

    // A click is held back when it follows soon and close upon one that acted. In the first case
    // the first half picks 甲, and 丙 appears under the pointer; taking the second half would finish
    // the talk. After 0.15 s on the same spot a click is held, after 0.6 s it acts. At 50 above
    // the centre a click misses an option 84 high, so the one 0.3 s later acts; the last case
    // relies on 丁 leading to the flag and 丙 not.
    const ChoiceHabit habits[] = {
        {"a double click answers the first list only", TwoLists, {{.twice = true}}, false, "丙"},
        {"a choice 0.6 s after the last acts, where it is", TwoLists, {{}, {.after = 0.6f}}, true},
        {"a quick choice elsewhere acts", TwoLists, {{}, {.option = 1, .after = 0.3f}}, true},
        // A player's double click is slow enough for the choices to come up between its halves.
        {"a double click that ends a line picks none of the choices it brings up",
         LineThenList,
         {{.option = -1, .after = 1}, {.after = 0.15f}},
         false,
         "甲"},
        {"a choice 0.6 s after the line ends acts", LineThenList, {{.option = -1, .after = 1}, {.after = 0.6f}}, true},
        {"a choice just after a click that missed it acts",
         LineThenList,
         {{.option = -1, .after = 1}, {.after = 1, .above = 50}, {.after = 0.3f, .above = 20}},
         true},
        {"a held second list still runs out into its last option",
         R"([{"choices": [{"text": "甲"}, {"text": "乙"}], "time": 3},
             {"choices": [{"text": "丙", "goto": "end"}, {"text": "丁"}], "time": 1},
             {"do": {"class": "SetFlag", "flagName": "选完"}}])",
         {{.twice = true}, {.option = -1, .after = 1.5f}},
         true},
    };
    for (const ChoiceHabit& habit : habits) {
        SCOPED_TRACE(habit.name);
        // The flag would otherwise still be set from the habit before.
        GameFlag::Set("选完", false);
        Play(habit.script);
        game.Step();
        for (const ChoiceHabit::Press& press : habit.presses) {
            game.Wait(press.after);
            // With no line waiting, a press of -1 is a pause and nothing more.
            if (press.option < 0 && !game.Find("WaitInput")) continue;
            // An option of -1 is raised to 0, so the click on a line lands exactly where the first
            // option will appear. The y axis points down, hence the subtraction.
            const engine::Vec2 point =
                places[static_cast<size_t>(std::max(press.option, 0))] - engine::Vec2{0, press.above};
            if (press.twice) {
                game.DoubleClick(point);
            } else {
                game.Click(point);
            }
        }
        game.Step(2);
        EXPECT_EQ(GameFlag::Get("选完"), habit.answered);
        if (habit.seen) {
            EXPECT_TRUE(game.Sees(habit.seen));
        }
        // Ends whatever is left of the talk.
        for (int press = 0; press < 3 && DialogueManager::IsAnyDialogueOpen(); ++press) {
            // A full second between the clicks keeps them from being held back, and three are
            // enough for what a habit can leave over.
            game.Wait(1);
            game.Click(places[0]);
        }
        game.Wait(1);
        // A talk left open would make the manager refuse the next habit's script.
        EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    }
}

/// Where the open inbox's 关闭 lies.
engine::Vec2 CloseButton() {
    // An unreachable button gives the origin instead of an exception from an empty optional, and
    // leaves the failing to the checks that follow.
    return test::Target("Panel/Close").ReachablePoint().value_or(engine::Vec2{});
}

/// Opens the inbox from its icon and answers where its 关闭 lies.
engine::Vec2 OpenTheInbox(test::GameDriver& game, bool doubleClick = false) {
    if (doubleClick) {
        game.DoubleClick("MailIconButton");
    } else {
        game.Click("MailIconButton");
    }
    // Lets the inbox fade in, since its button cannot be reached before that.
    game.Wait(0.5f);
    EXPECT_TRUE(documents::MailInbox::IsOpen());
    return CloseButton();
}

// The inbox may lie over a talk, opened from its icon or by the talk itself, and it lets clicks through as it fades in
// and out. Only a click meant for the talk moves it on.
TEST_F(Dialogue, OnlyAClickMeantForItMovesATalkOnUnderTheInbox) {
    constexpr const char* TwoLines = R"([{"say": "第一句"}, {"say": "第二句"}])";
    constexpr const char* OneLine = R"([{"say": "第一句"}])";
    // The talk opens the inbox itself and waits, so its second line appears only when the inbox
    // closes.
    constexpr const char* OpensTheInbox =
        R"([{"say": "第一句"}, {"do": {"class": "OpenMailInbox", "mailId": "welcome"}}, {"say": "第二句"}])";
    // The cases differ in where the last click falls and how long after the one before. A click is
    // held when it is the tail of a double click that was meant for the inbox; the expected line
    // then shows that the talk did not move.
    const struct {
        const char* name;
        const char* script;
        /// Made once the first line has been typed out.
        void (*presses)(test::GameDriver&);
        /// The line that the talk shows afterwards, typed out.
        const char* line;
        /// How many clicks of the talk were taken for the second half of another.
        int held;
    } habits[] = {
        {"a double click on 关闭", TwoLines, [](test::GameDriver& game) { game.DoubleClick(OpenTheInbox(game)); },
         "第一句", 1},
        {"a double click on 关闭 over a talk of one line", OneLine,
         [](test::GameDriver& game) { game.DoubleClick(OpenTheInbox(game)); }, "第一句", 1},
        {"a double click on the icon", TwoLines, [](test::GameDriver& game) { game.Click(OpenTheInbox(game, true)); },
         "第一句", 1},
        {"a slow double click on 关闭 of the inbox that the talk opened", OpensTheInbox,
         [](test::GameDriver& game) {
             game.Click(Anywhere);
             game.Wait(0.5f);
             // Taken while the inbox is still open, because the first click closes it and the
             // button can no longer be looked up for the second.
             const engine::Vec2 close = CloseButton();
             game.Click(close);
             // Long enough for the talk to come back between the two clicks, so the second really
             // reaches it and has to be held there.
             game.Wait(0.15f);
             game.Click(close);
         },
         "第二句", 1},
        {"a click on 关闭, and a second later one where it was", TwoLines,
         [](test::GameDriver& game) {
             const engine::Vec2 close = OpenTheInbox(game);
             game.Click(close);
             // After a second the click stands for itself, although it falls on the same spot, and
             // moves the talk on.
             game.Wait(1);
             game.Click(close);
         },
         "第二句", 0},
        {"a click on 关闭, and a double click on the talk", TwoLines,
         [](test::GameDriver& game) {
             game.Click(OpenTheInbox(game));
             game.Wait(1);
             // Both halves belong to the talk: the first dismisses the first line, and the second
             // can at most complete the next one, so nothing is held.
             game.DoubleClick(Anywhere);
         },
         "第二句", 0},
    };
    for (const auto& habit : habits) {
        SCOPED_TRACE(habit.name);
        Play(habit.script);
        ASSERT_TRUE(game.StepUntil([&] { return game.Find("WaitInput") != nullptr; }));
        // The log runs through all the habits, so only the growth since this point belongs to the
        // current one.
        const int heldBefore = game.log.Count("[对话] 点击对话框被忽略");
        habit.presses(game);
        // Time for the inbox to fade out and for a line to be typed out, whichever of the two
        // lines it is.
        game.Wait(3);
        EXPECT_EQ(game.log.Count("[对话] 点击对话框被忽略") - heldBefore, habit.held);
        EXPECT_FALSE(documents::MailInbox::IsOpen());
        EXPECT_EQ(game.TextOf("Speech"), habit.line);
        EXPECT_TRUE(game.Find("WaitInput"));

        // The talk goes on as a player reads and clicks, to its end.
        while (DialogueManager::IsAnyDialogueOpen() && game.Find("WaitInput")) {
            game.Click(Anywhere);
            // Keeps the clicks apart and lets the next line finish, without which the mark would
            // be missing and the loop would stop early.
            game.Wait(3);
        }
        EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
        game.Wait(1);
    }
    // Held clicks are logged, but not as warnings or errors.
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(Dialogue, ConditionsReadWhatActionsWrote) {
    // The counter goes from -7 to -3, as division rounds toward zero, and dividing by 0 then
    // leaves it at -3. No line is spoken, so the whole script has run when Play returns.
    Play(R"([{"do": {"class": "SetFlag", "flagName": "否", "value": false}},
             {"do": {"class": "SetMetaFlag", "flagName": "通关"}},
             {"do": {"class": "AddCounter", "counterName": "甲", "operation": "Set", "value": -7}},
             {"do": {"class": "AddCounter", "counterName": "甲", "operation": "Divide", "value": 2}},
             {"do": {"class": "AddCounter", "counterName": "甲", "operation": "Divide", "value": 0}},
             {"do": {"class": "WaitDialogueEnd"}}])");
    EXPECT_EQ(GameCounter::Get("甲"), -3);
    // An unwritten flag passes CheckFlag as false but fails IsFlagSet, which wants it written. A
    // missing name fails even when false is expected. Unwritten counters read as 0, so 0 against
    // -3 holds, while -3 against itself does not.
    const std::pair<std::string, bool> cases[] = {
        {R"("CheckFlag", "flagName": "未写", "expectedValue": false)", true},
        {R"("CheckFlag", "expectedValue": false)", false},
        {R"("IsFlagSet", "flagName": "未写", "expectedValue": false)", false},
        {R"("IsFlagSet", "flagName": "否", "expectedValue": false)", true},
        {R"("IsMetaFlagSet", "flagName": "通关")", true},
        {R"("IsMetaFlagSet", "flagName": "未写", "expectedValue": false)", false},
        {R"("CheckCounter", "counterName": "甲", "checkType": "LessOrEqual", "value": -3)", true},
        {R"("CheckCounter", "counterName": "甲")", false},
        {R"("CompareCounters", "counterA": "未写", "counterB": "甲")", true},
        {R"("CompareCounters", "counterA": "甲", "counterB": "甲")", false},
    };
    for (const auto& [condition, holds] : cases) {
        // A condition that fails jumps to the end past the SetFlag, so the flag has to start out
        // false to show it.
        GameFlag::Set("成立", false);
        Play(R"([{"if": {"class": )" + condition +
             R"(}, "else": "end"}, {"do": {"class": "SetFlag", "flagName": "成立"}}])");
        EXPECT_EQ(GameFlag::Get("成立"), holds) << condition;
    }
    // Both results lie outside the range of int, which would be undefined behaviour in plain
    // arithmetic. The division keeps the smallest value, and the subtraction wraps round to the
    // largest.
    constexpr int Smallest = std::numeric_limits<int>::min();
    EXPECT_EQ(ApplyCounterOperation(Smallest, CounterOperation::Divide, -1), Smallest);
    EXPECT_EQ(ApplyCounterOperation(Smallest, CounterOperation::Subtract, 1), std::numeric_limits<int>::max());
}

TEST_F(Dialogue, UnlockedMailHoldsTheDialogueUntilTheInboxCloses) {
    // Ids are split at full-width and ASCII marks as well as at white space. Repeats are found
    // without regard to case, and the first spelling is kept.
    EXPECT_THAT(UnlockMail::SplitIds("a，Lease; lease\n"), ElementsAre("a", "Lease"));
    Play(R"([{"actor": "Actors/小满", "say": "有信"}, {"do": {"class": "UnlockMail", "mailIds": "nothing"}},
             {"do": {"class": "UnlockMail", "mailIds": "nothing、lease"}},
             {"do": {"class": "OpenMailInbox", "mailId": "welcome"}}, {"say": "看完了"}])");
    Read();
    EXPECT_TRUE(documents::MailDatabase::IsVisible("lease"));
    // Of "nothing" and "lease" only the second exists. The unknown id is counted as a failure and
    // does not keep the other from being unlocked.
    EXPECT_TRUE(game.log.Has("本次解锁 1 封，失败 1 个"));
    // The inbox comes up once for the unlocked letter and once for OpenMailInbox. The action that
    // unlocked nothing opens none, or there would be a third round before the last line.
    for (int opening = 0; opening < 2; ++opening) {
        game.Wait(1);
        EXPECT_TRUE(documents::MailInbox::IsOpen());
        // The box steps aside while the inbox is open, but the dialogue is not over, as the line
        // after the loop shows.
        EXPECT_FALSE(game.Find("Speech"));
        EXPECT_FALSE(game.Find("Portrait"));
        documents::MailInbox::Close();
    }
    EXPECT_EQ(Read(), "看完了");
}

TEST_F(Dialogue, APictureIsShownJustUnderTheTextAndDoesNotOutlastItsScene) {
    Play(R"([{"do": {"class": "SetImage", "targetName": "StoryPicture", "sprite": "Art/Story/开场"}}, {"say": "看"},
             {"do": {"class": "SetImage", "targetName": "StoryPicture", "visible": false}}])");
    EXPECT_EQ(game.Find("StoryPicture")->Get<engine::Image>()->sprite->Name(), "开场");
    // Siblings are drawn in order, so the place directly before the subtitles puts the picture
    // behind the text and in front of the rest.
    EXPECT_EQ(game.Find("StoryPicture")->SiblingIndex() + 1, game.Find("SubtitlesGroup")->SiblingIndex());
    Read();
    EXPECT_FALSE(game.Find("StoryPicture"));

    Play(R"([{"do": {"class": "SetImage", "targetName": "StoryPicture"}}, {"say": "没说完"}])");
    EXPECT_TRUE(game.Find("StoryPicture"));
    // The dialogue is left in the middle, before anything could hide the picture, so the scene
    // change itself has to remove it.
    game.LoadScene("Elsewhere", "[]");
    EXPECT_FALSE(game.Find("StoryPicture"));
}

TEST_F(Dialogue, APictureThatReplacesAnotherDoesNotKeepTheOldOneInMemory) {
    Play(R"([{"do": {"class": "SetImage", "targetName": "StoryPicture", "sprite": "Art/Story/开场"}}, {"say": "看"},
             {"do": {"class": "SetImage", "targetName": "StoryPicture", "sprite": "Art/Story/结局"}}, {"say": "看"}])");
    // Draws one frame and tells how many textures had to be uploaded for it. A picture that is
    // still in memory adds nothing.
    const auto uploadsToDraw = [&] {
        game.Step();
        engine::Renderer::Current().Capture();
        return engine::FrameStats::Current().texturesUploaded;
    };
    const auto uploadsToShow = [&](const char* picture) {
        // Sets the sprite directly and not through SetImage, so the picture that is swapped out
        // here is not put away.
        game.Find("StoryPicture")->Get<engine::Image>()->sprite = engine::Assets::Load<engine::Sprite>(picture);
        return uploadsToDraw();
    };
    game.Wait(1);
    // Brings the first picture and the box into memory beforehand, so that later counts show only
    // what changes.
    uploadsToDraw();
    Read();
    ASSERT_EQ(game.Find("StoryPicture")->Get<engine::Image>()->sprite->Name(), "结局");
    game.Wait(1);
    EXPECT_EQ(uploadsToDraw(), 1) << "the new picture is read";
    // One upload means that the action really let go of the first picture when it set the second.
    EXPECT_EQ(uploadsToShow("Art/Story/开场"), 1) << "the picture that was replaced is read again";
    EXPECT_EQ(uploadsToShow("Art/Story/结局"), 0) << "one that was drawn lately and not put away stays";
}

// A battle in the middle of a talk, with one flag for each outcome and a line that can be spoken
// only after the fight.
constexpr const char* BattleScript = R"([
    {"do": {"class": "EnterBattle", "enemies": ["Enemies/打卡机"], "battleSetup": "Setups/实习生",
            "victoryFlag": "胜", "defeatFlag": "败"}}, {"say": "打完了"}])";

TEST_F(Dialogue, ABattleInsideItWritesItsFlagsAndGivesTheClockBack) {
    // Defeat comes first on purpose: after the victory its flag must read false again, so each
    // battle has to write both flags and not just the one that applies.
    for (const battle::BattleState end : {battle::BattleState::Defeat, battle::BattleState::Victory}) {
        Play(BattleScript);
        game.Wait(1);
        // Ends the fight from outside, as its course does not matter here.
        Scenes::FindFirst<battle::FightManager>()->ForceEndBattle(end);
        game.Wait(1);
        EXPECT_EQ(Read(), "打完了");
        EXPECT_EQ(GameFlag::Get("胜"), end == battle::BattleState::Victory);
        EXPECT_EQ(GameFlag::Get("败"), end == battle::BattleState::Defeat);
        game.Step(3);
        EXPECT_EQ(engine::Clock::Scale(), 1);
    }
    EXPECT_THAT(game.log.Errors(), IsEmpty());

    // With an empty slot in the list no battle starts and the dialogue ends, so the line after it
    // is never spoken.
    Play(R"([{"do": {"class": "EnterBattle", "enemies": [null]}}, {"say": "不会说"}])");
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    EXPECT_TRUE(game.log.Has("敌人列表第 1 格是空的"));
}

TEST_F(Dialogue, ABattleInsideItHasBattleMusicAndGivesTheFloorItsOwnBack) {
    game.LoadScene("Floor4", R"([{"name": "Events", "components": [{"class": "EventSystem"}]}])");
    // A reference to the live state, so each call of track reads what is playing at that moment.
    const ui::MusicState& music = ui::MusicManager::Instance()->State();
    // Asks whether anything plays before touching the current track.
    const auto track = [&]() -> std::string { return music.IsPlaying() ? music.Current().clip->Name() : "silence"; };
    EXPECT_EQ(track(), "Meeting");
    Play(BattleScript);
    game.Wait(1);
    EXPECT_EQ(track(), "Battle");
    Scenes::FindFirst<battle::FightManager>()->ForceEndBattle(battle::BattleState::Victory);
    game.Wait(1);
    // The floor's music is back while the talk still has a line to go, so it returns with the end
    // of the battle and not of the dialogue.
    EXPECT_EQ(track(), "Meeting");
    EXPECT_EQ(Read(), "打完了");
}

TEST_F(Dialogue, LeavingTheSceneFromItsBattleEndsIt) {
    Play(BattleScript);
    game.Wait(1);
    // The scene goes while the dialogue waits for a battle that will never report its end. It must
    // not stay open or keep the clock stopped.
    game.LoadScene("Elsewhere", "[]");
    game.Step(3);
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    EXPECT_EQ(engine::Clock::Scale(), 1);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Dialogue, TheNearestObjectTalksAndTreesSwitchEnableAndDisableObjects) {
    // Marks itself as visited, which makes the object turn to its other tree at the next talk.
    WriteTree("Hello", R"([{"say": "初次见面"}, {"do": {"class": "MarkTreeVisited"}}])");
    WriteTree("Again", R"([{"say": "又见面了"}, {"do": {"class": "EnableInteractable", "interactableName": "Near"}},
                           {"do": {"class": "SwitchInteractableTree", "interactableName": "Far", "tree": "Chain"}}])");
    WriteTree("Once", R"([{"say": "我更近"}, {"do": {"class": "DisableInteractable"}}])");
    WriteTree("Chain", R"([{"do": {"class": "PlayTreeAfter", "tree": "Hello"}}])");
    // Near lies about 1.8 from the player and Far about 2.1, but Near starts disabled. Its first
    // conditional tree needs a condition that is not met here, and the null condition of the
    // second does not stand in the way.
    EnterRoom(R"(
        {"name": "Far", "template": "Templates/对话对象", "position": [1.5, -1.5], "overrides": {
            "DialogueController": {"tree": "Hello"}, "DialogueInteractable": {"alreadyVisitedTree": "Again"}}},
        {"name": "Near", "template": "Templates/对话对象", "position": [-1, -1.5], "overrides": {"DialogueInteractable": {
            "enabled": false, "conditionalTrees": [{"tree": "Hello", "conditions": ["Dialogues/Conditions/通关过"]},
                                                   {"tree": "Once", "conditions": [null]}]}}})");
    game.Step(3);
    EXPECT_TRUE(game.Find("Far/Prompt"));
    // Far greets, then answers as visited, enabling Near and switching its own tree. Near is now
    // the closer one, speaks and disables itself, so Far is next with Chain, which leads back to
    // Hello.
    for (const char* expected : {"初次见面", "又见面了", "我更近", "初次见面"}) EXPECT_EQ(Talk(), expected);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Dialogue, AOnceOnlyObjectIsGoneOnReturnButZonesAndAutoPlayRunAgain) {
    // Each tree says its own name, so the text that is read tells who started it.
    for (const char* name : {"Zone", "Auto", "Box"}) WriteTree(name, base::Format(R"([{{"say": "{}"}}])", name));
    // The same room is entered twice. The box answers only on the first visit, because having been
    // triggered is remembered across the scene load.
    for (const char* fromBox : {"Box", "(nobody)"}) {
        EnterRoom(R"(
            {"name": "Box", "template": "Templates/对话对象", "overrides": {
                "DialogueController": {"tree": "Box"}, "DialogueInteractable": {"triggerOnce": true}}},
            {"name": "Zone", "components": [{"class": "BoxCollider", "isTrigger": true},
                                            {"class": "DialogueTrigger", "candidates": [{"tree": "Zone"}]}]},
            {"name": "Opening", "components": [{"class": "Blackboard"}, {"class": "DialogueController", "tree": "Auto"},
                                               {"class": "DialogueAutoPlay", "treeController": "."}]})");
        // The zone surrounds the player at the origin and speaks without a key, and the automatic
        // dialogue follows it. Both have to be over before the box can be talked to.
        EXPECT_EQ(Read(), "Zone");
        EXPECT_EQ(Read(), "Auto");
        EXPECT_EQ(Talk(), fromBox);
        // Within the same visit, too, the box does not answer a second time.
        EXPECT_EQ(Talk(), "(nobody)");
    }
}

}  // namespace
}  // namespace world
