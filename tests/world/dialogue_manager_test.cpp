/*
 * Drives the dialogue manager on a test floor and checks who may speak, who has to wait, and when
 * the clock and the player are released. A tree is written as an asset and handed to the manager,
 * which plays it at once, queues it while a screen is open, or refuses it. The fixture stands in
 * for that screen with a flag and collects the ids of ended dialogues through a subscription that
 * goes on reporting after the floor is entered again.
 */
#include "world/dialogue/dialogue_manager.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/clock.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/dialogue_tree/events.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "ui/screens/screen_pause.h"
#include "world/dialogue/player_actor.h"
#include "world/encounter/boss_victory_dialogue.h"
#include "world/test_floor.h"

namespace world {
namespace {

using engine::Clock;
using engine::DialogueController;
using engine::Scenes;
using testing::ElementsAre;

class ManagedDialogues : public testing::Test {
protected:
    ManagedDialogues() {
        game.Enter();
        // Lets a test pretend that a screen is open by setting screenOpen, without building one.
        ui::ScreenPause::NameEntryQuery = [this] { return screenOpen; };
        manager = DialogueManager::Instance();
        _ended = manager->DialogueEnded.Subscribe([this](const std::string& id) { ended.push_back(id); });
    }

    // True means that the manager took the tree, which includes putting it in the queue; it need
    // not be playing yet.
    bool Open(const std::string& name) {
        game.WriteTree(name);
        return manager->OpenTreeAsset(engine::Assets::Load<engine::DialogueTree>("Dialogues/" + name));
    }
    // Counts the controllers in the scene. Zero after a dialogue shows that its host was cleaned
    // up and not left behind.
    static size_t Hosts() { return Scenes::FindAll<DialogueController>().size(); }

    bool screenOpen = false;
    std::vector<std::string> ended;
    test::TestFloor game;
    engine::Ref<DialogueManager> manager;

private:
    // Declared last and so destroyed first, before the list that its callback writes to.
    base::Subscription _ended;
};

TEST_F(ManagedDialogues, OneAtATimeSpokenByThePlayerWithTheClockStopped) {
    std::string line;
    const auto listening = engine::DialogueEvents::Current().SubtitlesRequested.Subscribe(
        [&](const engine::SubtitlesRequest& said) { line = said.actor->ActorName() + "：" + said.statement.text; });
    run::PlayerName::Set("阿七");
    // An unusual speed, so that restoring the earlier value can be told from resetting it to 1.
    Clock::SetScale(0.5f);
    EXPECT_TRUE(Open("甲"));
    // Refused and not queued: another open dialogue is no reason to wait, as a screen would be.
    EXPECT_FALSE(Open("乙"));
    // The name appears both as the speaker and inside the sentence, so both places have to follow
    // the player's choice.
    EXPECT_EQ(line, "阿七：我是阿七。");
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_EQ(Hosts(), 1u);

    game.ContinueDialogue();
    EXPECT_EQ(Clock::Scale(), 0.5f);
    EXPECT_EQ(Hosts(), 0u);
    EXPECT_THAT(ended, ElementsAre("甲"));
}

TEST_F(ManagedDialogues, ANeighbourWhoPicksAFightLetsThePlayerWalkOnAfterIt) {
    game.WriteAsset("Dialogues/打一场.json", R"({"class": "DialogueTree", "script": [
        {"do": {"class": "EnterBattle", "enemies": ["Enemies/打卡机"], "victoryFlag": "胜"}}, {"say": "打完了"}]})");
    // Enters the floor again, now with someone to talk to. The tree had to be written first
    // because the object refers to it.
    game.Enter(R"({"name": "小满", "template": "Templates/对话对象", "position": [5, -3.2], "overrides": {
        "Picture:SpriteRenderer": {"sprite": "Art/People/小满"}, "DialogueController": {"tree": "Dialogues/打一场"}}})");
    game.Step(3);
    game.Screenshot("floor_talk_prompt");
    game.PressKey(engine::Key::E);
    ASSERT_TRUE(game.StepUntil(test::InBattle));
    game.WinBattle();
    EXPECT_TRUE(run::GameFlag::Get("胜"));
    // The talk goes on after the battle in its own time, so wait until the line is typed out
    // before dismissing it.
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("WaitInput") != nullptr; }));
    game.Screenshot("floor_talk_box");
    game.ContinueDialogue();
    game.Step(3);
    EXPECT_THAT(ended, ElementsAre("打一场"));
    EXPECT_TRUE(game.CanWalk());
}

TEST_F(ManagedDialogues, TheEndOfOneMayOpenTheNext) {
    const auto chain = manager->DialogueEnded.Subscribe([&](const std::string& id) {
        // Without this condition the end of 乙 would open 乙 again.
        if (id == "甲") Open("乙");
    });
    Open("甲");
    game.ContinueDialogue();
    game.Step(2);
    EXPECT_EQ(manager->CurrentDialogueId(), "乙");
    game.ContinueDialogue();
    // The first end handed over directly to the second dialogue, so walking is checked only after
    // that one is over too.
    EXPECT_TRUE(game.CanWalk());
}

TEST_F(ManagedDialogues, FourWaitForAScreenAndEachPlaysInItsTurn) {
    screenOpen = true;
    for (const char* name : {"一", "二", "三", "四"}) EXPECT_TRUE(Open(name));
    // The queue holds four; a fifth is turned away and does not push out an older one.
    EXPECT_FALSE(Open("五"));
    game.Step(2);
    EXPECT_FALSE(manager->IsDialogueOpen());

    screenOpen = false;
    for (int i = 0; i < 4; ++i) {
        // Two frames let the next in the queue start before it is dismissed. One continue per
        // round works only if they play one by one.
        game.Step(2);
        game.ContinueDialogue();
    }
    EXPECT_THAT(ended, ElementsAre("一", "二", "三", "四"));
    EXPECT_EQ(Hosts(), 0u);
}

TEST_F(ManagedDialogues, TheClockComesBackAfterAScreenEvenWhenAQueuedDialogueGetsInFirst) {
    for (const bool queueAnother : {false, true}) {
        Open("甲");
        screenOpen = true;
        // The dialogue ends underneath the screen, so the clock has to stay at 0 although nobody
        // is speaking.
        game.ContinueDialogue();
        if (queueAnother) Open("乙");
        game.Step(3);
        EXPECT_EQ(Clock::Scale(), 0);

        screenOpen = false;
        game.Step(2);
        // The queued dialogue starts while the clock still stands. If it took that 0 for the
        // normal speed, it would restore 0 here and the game would stay frozen.
        if (queueAnother) game.ContinueDialogue();
        EXPECT_EQ(Clock::Scale(), 1);
    }
}

TEST_F(ManagedDialogues, ASceneChangeEndsTheOpenOneAndDropsTheWaiting) {
    Open("甲");
    game.Enter();
    EXPECT_THAT(ended, ElementsAre("甲"));

    // Now the dialogue is only waiting. The new scene destroys its controller, so it must be
    // dropped and not started once the screen closes.
    screenOpen = true;
    Open("乙");
    game.Enter();
    screenOpen = false;
    EXPECT_TRUE(game.CanWalk());
    EXPECT_TRUE(game.log.Has("的控制器已销毁"));
}

TEST_F(ManagedDialogues, ADriverGivesUpOnATreeThatWasDroppedWhileAnotherPlayed) {
    screenOpen = true;
    Open("甲");
    Open("乙");
    const engine::Ref<BossVictoryDialogueDriver> driver =
        engine::Node::Create("Driver")->Add<BossVictoryDialogueDriver>();
    driver->Begin(*engine::Assets::Load<engine::DialogueTree>("Dialogues/乙"));
    screenOpen = false;
    // Nobody dismisses 甲, so 乙 is still waiting after 6 seconds, and the driver must keep waiting
    // with it.
    game.Wait(6);
    EXPECT_TRUE(driver);

    game.Enter();
    game.Wait(6);
    EXPECT_FALSE(driver);
}

TEST(PlayerNameInjection, FollowsTheNameAndPassesOverBlackboardsThatCannotTakeIt) {
    test::TestFloor game;
    game.Enter(R"({"name": "Cast", "components": [{"class": "PlayerNameInjector"}], "children": [
        {"name": "Bare", "components": [{"class": "DialogueController"}]},
        {"name": "Numeric", "components": [{"class": "DialogueController"},
                                           {"class": "Blackboard", "variables": [{"name": "playerName", "value": 7}]}]},
        {"name": "Asleep", "active": false, "components": [{"class": "DialogueController"}, {"class": "Blackboard"}]}]})");
    // Entering the floor may already have logged something, so the counts below cover just the
    // change of name.
    game.log.Clear();
    run::PlayerName::Set("阿七");
    // An inactive object is served as well, otherwise it would greet the player by an old name
    // when it wakes.
    EXPECT_EQ(game.Find("Cast")->FindChild("Asleep")->Get<engine::Blackboard>()->Text("playerName"), "阿七");
    EXPECT_EQ(game.log.Count("「Bare」没有黑板"), 1);
    // This blackboard holds playerName as the number 7, so the text is refused and reported rather
    // than changing the variable's type.
    EXPECT_EQ(game.log.Count("向「Numeric」的黑板写"), 1);
}

}  // namespace
}  // namespace world
