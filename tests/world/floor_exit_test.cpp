/*
 * Plays a player's way out of a floor from the key press to the arrival in the next scene, with
 * the run's state read back at each stage. The stages come in a fixed order: the refusal while
 * encounters remain, the boss relic and the pickers it opens, the intro over the curtain, then the
 * load. While panels or an intro are up the exit already counts as used, but the floor number has
 * not moved, so a failed or abandoned exit can be undone. Tests write their assets first, enter
 * the floor next and set run values last.
 */
#include "world/exit/floor_exit.h"

#include <gmock/gmock.h>

#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "rules/cards/card_instance.h"
#include "rules/relics/boss_relic_data.h"
#include "run/marks/boss_relic_offers.h"
#include "run/marks/scene_marks.h"
#include "run/state/run_state.h"
#include "support/core/test_battle.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/screens/screen_pause.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/encounter/monster_encounter.h"
#include "world/exit/boss_relic_flow.h"
#include "world/exit/floor_intro.h"
#include "world/test_floor.h"

namespace world {
namespace {

using encounters::BossRelicPanel;
using encounters::CardPickerPanel;
using encounters::RewardPanel;
using engine::Key;
using engine::Scenes;
using rules::BossRelicId;
using run::RunState;
using run::SceneMarks;
using test::TestFloor;
using testing::IsEmpty;

// The scene's name is not enough, because the intro flow may still be running once the next scene
// is active. Waiting for both keeps later checks on floor, marks and walking from being made too
// early.
bool HasArrived() {
    return Scenes::ActiveName() == TestFloor::NextSceneName && !FloorIntroFlow::IsRunning();
}

// Takes the place of the exit's loadScene and throws whatever name it is given, which drives the
// exit into its rollback.
void FailToLoad(const std::string&) {
    throw std::runtime_error("磁盘坏了");
}

// Replaces the empty table that TestFloor wrote, so call it before the exit is used. `floor` is
// the floor being arrived at, not the one being left.
void WriteIntro(TestFloor& game, int floor, bool oncePerRun = true) {
    game.WriteTree("电梯里");
    // The null entry and the entry without a tree come first on purpose: the search has to get
    // past both to reach the one that can play.
    game.WriteAsset("Dialogues/FloorIntroTable.json",
                    base::Format(R"({{"class": "FloorIntroTable", "entries": [null, {{"floor": {0}}},
                                      {{"floor": {0}, "tree": "Dialogues/电梯里", "oncePerRun": {1}}}]}})",
                                 floor, oncePerRun ? "true" : "false"));
}

/// Uses the exit of floor 2, where this relic is the only one on offer.
void LeaveWith(TestFloor& game, BossRelicId relic) {
    // The null beside the relic must not turn into an offer, or the single click on 选择 below could
    // land on something else.
    game.WriteAsset("BossRelicPool.json",
                    base::Format(R"({{"class": "RelicPool", "relics": [null, "Relics/Boss/{}"]}})", relic));
    game.Enter(TestFloor::Exit());
    // Leaving floor 2 means arriving at 3, one of the floors that offer boss relics. From the
    // starting floor 1 no panel would open and the click would find nothing.
    RunState::SetFloor(2);
    game.PressKey(Key::E);
    game.ClickText("选择");
}

TEST(FloorExit, RefusesUntilTheFloorIsClearedThenHealsAndLoadsTheNext) {
    TestFloor game;
    // The monster stands at x = 12, well away from the start at 3.5, so the prompt seen here is
    // the exit's.
    game.Enter(TestFloor::Exit() + "," + TestFloor::Monster("怪", 12));
    EXPECT_TRUE(game.Sees("交互进入下一层"));
    game.Screenshot("floor_prompt");
    game.PressKey(Key::E);
    EXPECT_TRUE(game.log.Has("本层还有 1 个遭遇点没打完"));

    game.Encounter("怪")->TriggerEncounter();
    game.WinBattle();
    game.SkipReward();
    // Lowered after the battle, so the full health found on arrival can only come from the exit.
    RunState::SetHealth(7);
    // The refusal was tried with the key; the successful exit goes through the button, so both
    // ways in are covered.
    game.Tap("Inter");
    ASSERT_TRUE(game.StepUntil(HasArrived));
    EXPECT_EQ(RunState::Floor(), 2);
    EXPECT_EQ(RunState::CurrentHealth(), RunState::MaxHealth());
    EXPECT_FALSE(game.Sees("交互进入下一层"));
    EXPECT_TRUE(game.CanWalk());

    // Loading the first scene again within the same run must not bring the used exit back.
    game.Enter(TestFloor::Exit());
    EXPECT_FALSE(game.TheExit());
}

TEST(FloorExit, AnUnknownSceneChangesNothingAndNoSceneIsADryRun) {
    TestFloor game;
    // With autoNextFloor off the target is nextFloor, so the dry run below goes from 1 to 3 and
    // not to 2.
    game.Enter(TestFloor::Exit(R"("autoNextFloor": false, "nextFloor": 3)"));
    RunState::SetHealth(7);
    // An unknown scene is refused before anything is changed, which leaves the exit ready for the
    // second try.
    game.TheExit()->nextSceneName = "Nowhere";
    EXPECT_FALSE(game.TheExit()->TryExit());
    EXPECT_EQ(RunState::Floor(), 1);

    // An empty name also returns false, yet the floor number moves and the prompt goes. Healing
    // and the relic panel are left out, although floor 3 would otherwise offer relics.
    game.TheExit()->nextSceneName = "";
    EXPECT_FALSE(game.TheExit()->TryExit());
    game.Step();
    EXPECT_EQ(RunState::Floor(), 3);
    EXPECT_EQ(RunState::CurrentHealth(), 7);
    EXPECT_FALSE(BossRelicPanel::Instance());
    EXPECT_FALSE(game.Sees("交互进入下一层"));
}

TEST(FloorExit, AFailedLoadIsRolledBackAndTheRetryBringsNoSecondRelic) {
    TestFloor game;
    // Four relics for an offer of three: one is left over, so a second draw on the retry would
    // show up as a count above 3.
    game.WriteAsset("BossRelicPool.json", R"({"class": "RelicPool", "relics":
        ["Relics/Boss/欠款条", "Relics/Boss/褪黑素", "Relics/Boss/冷却剂", "Relics/Boss/强化加速器"]})");
    game.Enter(TestFloor::Exit());
    RunState::SetFloor(2);
    RunState::SetHealth(7);
    // Keeps the real loader so that the retry can have it back.
    const auto load = std::exchange(game.TheExit()->loadScene, FailToLoad);
    game.PressKey(Key::E);
    game.ClickText("选择");
    // The relic was already chosen when the load threw. Floor, health and marks must all read as
    // they did before the key press.
    EXPECT_EQ(RunState::Floor(), 2);
    EXPECT_EQ(RunState::CurrentHealth(), 7);
    EXPECT_EQ(SceneMarks::Count(), 0);

    game.TheExit()->loadScene = load;
    // Nothing is clicked after this key press, so arriving proves that the retry opened no relic
    // panel.
    game.PressKey(Key::E);
    EXPECT_TRUE(game.StepUntil(HasArrived, 1));
    EXPECT_EQ(run::BossRelicOffers::OfferedCount(), 3);
}

class EachBossRelic : public testing::TestWithParam<BossRelicId> {};

// Runs once for each relic. The loop works through whatever panels the relic opens, and the checks
// after it compare the run with what that relic should have done and the others should not.
TEST_P(EachBossRelic, TakesEffectBeforeTheNextFloorLoads) {
    const BossRelicId relic = GetParam();
    TestFloor game;
    LeaveWith(game, relic);
    // Counted after the relic is chosen but before its panels are answered, so the difference
    // below is what the panels did.
    const int deckBefore = base::Count(RunState::DeckInstances());
    const auto upgraded = [] {
        return std::ranges::count_if(RunState::DeckInstances(), &rules::CardInstance::IsUpgraded);
    };

    std::vector<rules::CardRarity> dealt;
    for (int pick = 0; BossRelicFlow::IsAnyPanelOpen(); ++pick) {
        // Five passes, 0 to 4, are enough for the longest effect, the five training cards. A panel
        // still open on a sixth pass fails here instead of looping forever.
        ASSERT_LT(pick, 5);
        game.Step(3);
        if (pick == 1) game.Screenshot("floor_relic_" + base::EnumName(relic));
        EXPECT_TRUE(game.TheExit()->Used());
        EXPECT_EQ(RunState::Floor(), 2);
        if (const auto picker = CardPickerPanel::Instance()) {
            // The index moves on with the pass, so successive clicks in one picker land on
            // different cards.
            picker->ClickCard(pick);
        } else {
            RewardPanel::Instance()->ClaimCard(0);
            // A claimed card is added at the end of the deck, which is where its rarity is read.
            dealt.push_back(RunState::DeckInstances().back()->Rarity());
        }
    }
    ASSERT_TRUE(game.StepUntil(HasArrived, 1));

    using enum rules::CardRarity;
    const bool training = relic == BossRelicId::技能培训指南;
    EXPECT_TRUE(RunState::HasRelic(test::LoadRelic("Boss/" + base::EnumName(relic))));
    EXPECT_EQ(RunState::Floor(), 3);
    // A run starts with 200 gold, so the wallet accounts for 1200 of the 1400.
    EXPECT_EQ(RunState::Gold(), relic == BossRelicId::领导的钱包 ? 1400 : 200);
    EXPECT_EQ(RunState::AssembledParts().size() == 6, relic == BossRelicId::完整义体装置);
    EXPECT_EQ(base::Count(RunState::DeckInstances()) - deckBefore, training                       ? 5
                                                                   : relic == BossRelicId::辞职信 ? -3
                                                                                                  : 0);
    if (training) {
        EXPECT_THAT(dealt, testing::ElementsAre(Common, Common, Uncommon, Uncommon, Rare));
    } else {
        EXPECT_EQ(upgraded(), relic == BossRelicId::健身房月卡 ? 4 : 0);
    }
    EXPECT_FALSE(game.log.Has("回调没来"));
    EXPECT_THAT(game.log.Errors(), IsEmpty());
    EXPECT_TRUE(game.CanWalk());
}

// The values come from the enum itself, so a relic added to it is tested without a change here.
INSTANTIATE_TEST_SUITE_P(FloorExit, EachBossRelic, testing::ValuesIn(base::EnumValues<BossRelicId>()));

TEST(BossRelics, OnlyFloorsThreeAndFiveOfferThemAndNoneIsOfferedTwice) {
    TestFloor game;
    game.Enter();
    EXPECT_FALSE(BossRelicFlow::TryInterceptArrival(4, {}));
    int proceeded = 0;
    for (const int floor : {3, 5, 5}) {
        // Closing without a choice still lets the player through and still uses up the three
        // relics on offer: three visits make three calls and nine relics.
        ASSERT_TRUE(BossRelicFlow::TryInterceptArrival(floor, [&] { ++proceeded; }));
        if (floor == 3) game.Screenshot("floor_boss_relics");
        BossRelicPanel::Instance()->Close();
    }
    EXPECT_EQ(proceeded, 3);
    EXPECT_EQ(run::BossRelicOffers::Export().size(), 9u);
    // With nothing left to offer, floor 5 is no longer intercepted and the empty callback is not
    // called. The debug opener still shows a panel.
    EXPECT_FALSE(BossRelicFlow::TryInterceptArrival(5, {}));
    EXPECT_TRUE(BossRelicFlow::DebugOpenPicker(5));
}

TEST(BossRelics, TrainingSkipsARarityThatHasNoCards) {
    TestFloor game;
    // An empty pool makes each of the five deals come up without a card. Each is logged and
    // skipped, and the player arrives without a reward panel to answer.
    game.WriteAsset("BossRelicFallbackCardPool.json", R"({"class": "CardRewardPool"})");
    LeaveWith(game, BossRelicId::技能培训指南);
    EXPECT_TRUE(game.StepUntil(HasArrived, 1));
    EXPECT_EQ(game.log.Count("没有牌可发"), 5);
}

TEST(BossRelics, LeavingTheSceneInMidEffectDoesNotTakeTheExit) {
    TestFloor game;
    LeaveWith(game, BossRelicId::辞职信);
    // The card picker is still waiting when the scene changes. Its continuation belongs to an exit
    // that is gone, so it must not load the next floor from here.
    game.LoadScene("Elsewhere", "[]");
    game.Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Elsewhere");
    EXPECT_FALSE(game.log.Has("进下一层：加载场景"));
}

TEST(FloorIntro, FollowsTheRelicPlaysOverTheCurtainAndOnlyOnceInARun) {
    TestFloor game;
    WriteIntro(game, 3);
    LeaveWith(game, BossRelicId::冷却剂);
    ASSERT_TRUE(game.StepUntil(DialogueManager::IsAnyDialogueOpen));
    // Longer than the five seconds an intro has to open, which shows that the limit does not cut
    // off one that is already playing.
    game.Wait(6);
    game.Screenshot("floor_intro");
    EXPECT_TRUE(ui::SceneCurtain::IsCovering());
    EXPECT_EQ(RunState::Floor(), 2);
    EXPECT_TRUE(game.TheExit()->Used());

    game.ContinueDialogue();
    ASSERT_TRUE(game.StepUntil(HasArrived));
    EXPECT_EQ(RunState::Floor(), 3);
    EXPECT_TRUE(SceneMarks::IsConsumedKey("FloorIntro::3"));
    EXPECT_TRUE(game.CanWalk());
    // The mark left by the first showing makes the flow decline, so the caller has to go on by
    // itself.
    EXPECT_FALSE(FloorIntroFlow::TryStart(3, [] { return true; }));
}

TEST(FloorIntro, AFailedLoadTakesTheMarkBackAndLiftsTheCurtain) {
    TestFloor game;
    WriteIntro(game, 2);
    game.Enter(TestFloor::Exit());
    game.TheExit()->loadScene = FailToLoad;
    game.PressKey(Key::E);
    ASSERT_TRUE(game.StepUntil(DialogueManager::IsAnyDialogueOpen));
    game.ContinueDialogue();
    // Time for the curtain to lift; until then the prompt stays hidden. The marks of the exit and
    // of the intro must both be gone.
    game.Wait(0.5f);
    EXPECT_EQ(SceneMarks::Count(), 0);
    EXPECT_TRUE(game.Sees("交互进入下一层"));
}

TEST(FloorIntro, OneThatNeverOpensIsSkippedUnmarked) {
    TestFloor game;
    WriteIntro(game, 2);
    game.Enter(TestFloor::Exit());
    game.PressKey(Key::E);
    // Set after the key press, so that the exit is taken first. From here on name entry keeps the
    // dialogue from opening until the five seconds run out. The unplayed intro stays unmarked.
    ui::ScreenPause::NameEntryQuery = [] { return true; };
    ASSERT_TRUE(game.StepUntil(HasArrived));
    EXPECT_TRUE(game.log.Has("开播 5 秒内没有打开"));
    EXPECT_FALSE(SceneMarks::IsConsumedKey("FloorIntro::2"));
}

TEST(FloorIntro, ADestroyedDriverDoesNotCommitAndTheExitUnlocks) {
    TestFloor game;
    WriteIntro(game, 2, false);
    game.Enter(TestFloor::Exit());
    game.PressKey(Key::E);
    // With its driver gone the intro can never report back. The exit has to notice this itself,
    // log it and become usable again, with the floor still at 1.
    game.Find("FloorIntroDriver")->Destroy();
    game.Wait(0.5f);
    EXPECT_EQ(RunState::Floor(), 1);
    EXPECT_TRUE(game.log.Has("回调没来"));
    EXPECT_TRUE(game.Sees("交互进入下一层"));
}

}  // namespace
}  // namespace world
