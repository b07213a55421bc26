/*
 * Tests how a map monster's encounter starts a battle and what its outcome changes: the monster's
 * removal, pool marks, rewards, saves and the player's freedom to walk. The Floor tests go through
 * a whole TestFloor with keys, touches and clicks, and win or lose a battle through the driver.
 * The Encounters tests swap the battle for ScriptedStarter: TriggerEncounter hands it a callback,
 * and the test calls that callback to end the fight at once. Saves and reward requests there land
 * in one shared list, so their order can be checked. The last tests need no monster: they cover
 * the default battle request and the encounter log file.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_starter.h"
#include "encounters/rewards/reward_panel.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas.h"
#include "run/marks/pool_progress.h"
#include "run/marks/scene_marks.h"
#include "run/state/run_state.h"
#include "support/drawn_body.h"
#include "ui/hooks/scene_interaction_save.h"
#include "ui/music/music_manager.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/encounter/boss_victory_dialogue.h"
#include "world/encounter/encounter_setup.h"
#include "world/encounter/monster_encounter.h"
#include "world/player/map_player_mover.h"
#include "world/test_floor.h"

namespace world {
namespace {

using battle::BattleOutcome;
using battle::BattleState;
using engine::Key;
using engine::Ref;
using run::RunState;
using test::InBattle;
using test::TestFloor;
using testing::ElementsAre;
using testing::IsEmpty;

/// A starter whose battles end when, and how, the test says.
class ScriptedStarter final : public engine::Component, public battle::IBattleStarter {
public:
    bool accepts = true;
    bool busy = false;
    // Holds the callback of the latest Begin, even one that was refused, since Begin stores it
    // before it answers. A test that wants an older callback must copy it before the next trigger.
    FinishedCallback finish;

    bool IsBusy() const override { return busy; }
    bool Begin(const battle::BattleRequest*, FinishedCallback onFinished) override {
        finish = std::move(onFinished);
        return accepts;
    }
    // Runs the encounter's whole reaction before returning, so a test can check results on the
    // next line. Needs an earlier Begin, which is what fills finish.
    void End(BattleState state) const { finish(BattleOutcome::FinishedWithoutResult(state, 1)); }
};

/// Encounters without battles, from a pool whose slots are given as JSON.
class Encounters : public testing::Test {
protected:
    static constexpr std::string_view Group = R"({"members": ["Enemies/打卡机"]})";

    // The asset has to be written before it is loaded. Doubled braces come out as single ones, and
    // fields is pasted in front of "groups", so a non-empty value must end with its own comma, as
    // in "grantsReward": false, for example.
    void UsePool(const std::string& groups, std::string_view fields = {}) {
        game.WriteAsset("Pools/Test.json",
                        base::Format(R"({{"class": "MonsterPool", {} "groups": [{}]}})", fields, groups));
        game.Enter();
        pool = engine::Assets::Load<battle::MonsterPool>("Pools/Test");
        starter = engine::Node::Create("Starter")->Add<ScriptedStarter>();
        // Replaces the save hook with one that notes the call and reports success, so a test sees
        // when a save is asked for relative to a reward.
        ui::SceneInteractionSave::Handler = [this](ui::SceneInteractionKind) {
            events.push_back("save");
            return true;
        };
    }
    // The three groups have equal content and differ only by index, 0 to 2; the pool's marks still
    // have to tell them apart.
    void UseThreeGroups() { UsePool(base::Format("{0}, {0}, {0}", Group)); }

    Ref<MonsterEncounter> Spawn() {
        // The running number gives each monster of a test its own name: 怪1, 怪2 and so on.
        const auto node = engine::Node::Create(base::Format("怪{}", ++_spawned));
        const auto encounter = node->Add<MonsterEncounter>([&](MonsterEncounter& added) {
            added.pool = pool;
            added.battleStarter = starter;
        });
        // Drops whatever already listens for rewards, so a request reaches just the recorder below
        // and adds a single "reward".
        encounter->RewardRequested.Clear();
        encounter->RewardRequested.Subscribe([this](const auto&) { events.push_back("reward"); }).Detach();
        return encounter;
    }
    // Counts for the pool that the fixture points to now; a test that reassigns pool changes what
    // this reports.
    int Marked() const { return run::MonsterPoolProgress::Current().MarkedCount(pool, pool->GroupCount()); }

    // Declared before game and therefore destroyed after it, so a callback that fires while game
    // is torn down still has a list to append to.
    std::vector<std::string> events;
    TestFloor game;
    // Not owned. Spawn copies the pointer into each monster, so reassigning it affects later
    // monsters and leaves earlier ones with their pool.
    const battle::MonsterPool* pool = nullptr;
    Ref<ScriptedStarter> starter;

private:
    int _spawned = 0;
};

TEST(Floor, ThePlayerMeetsAMonsterWinsClaimsACardAndItStaysGone) {
    TestFloor game;
    game.Enter(TestFloor::Monster("打卡机", 10));
    EXPECT_NEAR(game.Encounter("打卡机")->Owner().WorldPosition().x, 10, 0.8f);
    const size_t deckSize = RunState::DeckInstances().size();
    game.Screenshot("floor_monster");

    ASSERT_TRUE(game.WalkUntil(Key::D, InBattle));
    EXPECT_EQ(game.Encounter("打卡机")->LastBattleIndex(), 1);
    EXPECT_TRUE(ui::MusicManager::Instance()->State().IsBattle());
    EXPECT_FALSE(game.Sees("金币 200"));

    game.WinBattle();
    EXPECT_FALSE(ui::MusicManager::Instance()->State().IsBattle());
    EXPECT_FALSE(game.Find("打卡机"));
    // The battle is over, but the player stays held until the reward has been dealt with.
    EXPECT_FALSE(game.CanWalk());
    encounters::RewardPanel::Instance()->ClaimCard(0);
    game.SkipReward();
    EXPECT_EQ(RunState::DeckInstances().size(), deckSize + 1);
    EXPECT_GT(RunState::Gold(), 200);
    EXPECT_EQ(game.TextOf("金币字"), base::Format("金币 {}", RunState::Gold()));
    EXPECT_TRUE(game.CanWalk());
    EXPECT_THAT(game.log.Errors(), IsEmpty());

    // Enters the floor again with the beaten monster still in its description. The second monster
    // shows that the floor was filled, so the first is absent because it was beaten.
    game.Enter(TestFloor::Monster("打卡机", 10) + "," + TestFloor::Monster("另一只", 20));
    EXPECT_FALSE(game.Find("打卡机"));
    EXPECT_TRUE(game.Encounter("另一只"));
}

TEST(Floor, TheBattleStartsAsThePlayerWalksIntoTheMonstersPicture) {
    TestFloor game;
    game.Enter(TestFloor::Monster("打卡机", 10, R"("randomizeOnStart": false)"));
    // Measured once, before the walk, and compared later with the front edge of the player's
    // collider. With a left edge at 9.5, a front at 9.6 gives 0.1 and passes; a front at 9.4 gives
    // -0.1 and fails as too early.
    const engine::Rect drawn = test::DrawnBody(*game.Encounter("打卡机")->Owner().Get<engine::SpriteRenderer>());
    const auto playerFront = [] {
        return engine::Scenes::FindByTag("Player")->Get<engine::Collider>()->Bounds().max.x;
    };

    ASSERT_TRUE(game.WalkUntil(Key::D, InBattle));
    // Within about two frames' walk of the first touch.
    EXPECT_THAT(playerFront() - drawn.min.x, testing::AllOf(testing::Ge(-0.02f), testing::Le(0.2f)));
}

TEST(Floor, AfterADefeatTheMonsterWaitsUntilThePlayerWalksInAgain) {
    TestFloor game;
    game.Enter(TestFloor::Monster("怪", 9));
    // Walks by the on-screen button here, where the other walks use keys. It is released before
    // the defeat, so no held input can cause the next fight.
    game.TouchDown("Right");
    ASSERT_TRUE(game.StepUntil(InBattle));
    game.TouchUp();
    game.LoseBattle();
    // A second of standing where the fight began must not start another one.
    game.Wait(1);
    EXPECT_FALSE(InBattle());
    EXPECT_FALSE(encounters::RewardPanel::Instance());

    // Steps away first, so that the walk back is a new contact.
    game.HoldKey(Key::A, 0.5f);
    ASSERT_TRUE(game.WalkUntil(Key::D, InBattle));
    game.WinBattle();
    EXPECT_FALSE(game.Encounter("怪"));
}

// The win comes after 1 second against a timeout of 0.5 and still brings the reward panel. In the
// scripted test further down, where the starter reports that it is not busy, the same timeout
// gives the fight up.
TEST(Floor, ASlowWinStillCounts) {
    TestFloor game;
    game.Enter(TestFloor::Monster("怪", 20, R"("battleTimeoutSeconds": 0.5)"));
    ASSERT_TRUE(game.Encounter("怪")->TriggerEncounter());
    game.Wait(1);
    game.WinBattle();
    EXPECT_TRUE(encounters::RewardPanel::Instance());
}

TEST(Floor, ABeatenBossSpeaksAboveEverythingButOnlyAfterAVictory) {
    TestFloor game;
    game.WriteTree("遗言");
    game.Enter(R"({"template": "Templates/首领", "position": [12, -3.2],
                   "overrides": {"BossVictoryDialogue": {"tree": "Dialogues/遗言"}}})");
    game.Screenshot("floor_boss");
    game.Encounter("首领")->TriggerEncounter();
    // The defeat comes first, to show that it opens no dialogue and leaves the boss there to be
    // fought again.
    game.LoseBattle();
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());

    game.Encounter("首领")->TriggerEncounter();
    game.WinBattle();
    ASSERT_EQ(DialogueManager::Instance()->CurrentDialogueId(), "遗言");
    // Inactive objects are included so that the box is found whether or not it is showing. The
    // reference is kept, because the same box must drop back from order 451 to 1 once the talk
    // ends.
    const auto box = engine::Scenes::FindAllByClassName("DialogueBoxView", engine::Inactive::Include).at(0);
    EXPECT_EQ(box->Owner().Get<engine::Canvas>()->sortingOrder, 451);

    game.ContinueDialogue();
    game.Step(3);
    EXPECT_EQ(box->Owner().Get<engine::Canvas>()->sortingOrder, 1);
    EXPECT_FALSE(engine::Scenes::FindFirst<BossVictoryDialogueDriver>());
    game.SkipReward();
    EXPECT_TRUE(game.CanWalk());
}

TEST(Floor, TheSpoilsOfABossWaitUntilItHasHadItsSay) {
    TestFloor game;
    game.WriteTree("遗言");
    game.Enter(R"({"template": "Templates/首领", "position": [12, -3.2],
                   "overrides": {"BossVictoryDialogue": {"tree": "Dialogues/遗言"}}})");
    std::vector<ui::SceneInteractionKind> saves;
    // Records the kind of each save, so the test can tell the one made before the talk from those
    // made after it.
    ui::SceneInteractionSave::Handler = [&](ui::SceneInteractionKind kind) {
        saves.push_back(kind);
        return true;
    };
    const size_t deckSize = RunState::DeckInstances().size();
    const int gold = RunState::Gold();
    game.Encounter("首领")->TriggerEncounter();
    game.WinBattle();
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("WaitInput") != nullptr; }));
    EXPECT_EQ(game.TextOf("Speech"), "我是Un-a。");
    EXPECT_TRUE(game.CanReach("Speech"));
    EXPECT_FALSE(game.Sees("Boss 战利品"));
    game.Screenshot("floor_boss_beaten");
    // The boss is saved as beaten, with its gold, before a word of it is read.
    EXPECT_GT(RunState::Gold(), gold);
    EXPECT_THAT(saves, ElementsAre(ui::SceneInteractionKind::BattleWrapUp));

    // Where the middle card of the spoils is to be.
    game.Click(engine::Vec2{960, 540 + encounters::RewardPanel::CardCenterY});
    game.Step(2);
    EXPECT_FALSE(DialogueManager::IsAnyDialogueOpen());
    EXPECT_EQ(RunState::DeckInstances().size(), deckSize);
    ASSERT_TRUE(encounters::RewardPanel::Instance());
    EXPECT_TRUE(game.Sees("Boss 战利品"));
    game.Screenshot("floor_boss_spoils");
    // The second half of a double click that ended the talk takes no card unseen; a click once it is seen does.
    game.Click(engine::Vec2{960, 540 + encounters::RewardPanel::CardCenterY});
    EXPECT_EQ(RunState::DeckInstances().size(), deckSize);
    game.Wait(1);
    game.Click(engine::Vec2{960, 540 + encounters::RewardPanel::CardCenterY});
    EXPECT_EQ(RunState::DeckInstances().size(), deckSize + 1);
    game.ClickText("跳过");
    EXPECT_FALSE(encounters::RewardPanel::Instance());
    // BattleWrapUp appears once, at the front: finishing the talk and the spoils adds three saves
    // but does not repeat it.
    EXPECT_THAT(saves, ElementsAre(ui::SceneInteractionKind::BattleWrapUp, ui::SceneInteractionKind::RewardFlowEnd,
                                   ui::SceneInteractionKind::OfferStep, ui::SceneInteractionKind::RewardFlowEnd));
    EXPECT_TRUE(game.CanWalk());
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Encounters, NoGroupRepeatsUntilAllHaveBeenBeaten) {
    UseThreeGroups();
    std::set<int> fought;
    // The third win would make 3 marks of 3, which starts a new round, so the count reads 0
    // instead of 3. A repeated draw such as 0, 0, 2 would leave the set with two entries and fail
    // below.
    for (const int markedAfter : {1, 2, 0}) {
        const auto encounter = Spawn();
        ASSERT_TRUE(encounter->TriggerEncounter());
        fought.insert(encounter->CurrentGroupIndex());
        starter->End(BattleState::Victory);
        EXPECT_EQ(Marked(), markedAfter);
    }
    EXPECT_THAT(fought, ElementsAre(0, 1, 2));
    EXPECT_EQ(game.log.Count("整池组合都打过一轮"), 1);
}

TEST_F(Encounters, AFightBeatenAtOneMonsterIsNotDrawnAgainAtAnother) {
    // The crab's pool shares the clock's fight, under another name and with its enemies the other way round. (A pool
    // of one group would forget it at once: its marks go round after every fight.)
    game.WriteAsset("Pools/Crab.json", R"({"class": "MonsterPool", "groups": [
        {"displayName": "早高峰", "members": ["Enemies/工牌蟹", "Enemies/打卡机"]},
        {"displayName": "失物招领", "members": ["Enemies/工牌蟹", "Enemies/工牌蟹"]}]})");
    UsePool(base::Format("{0}, {0}", R"({"displayName": "代打卡", "members": ["Enemies/打卡机", "Enemies/工牌蟹"]})"));
    const auto clock = Spawn();
    ASSERT_TRUE(clock->TriggerEncounter());
    starter->End(BattleState::Victory);

    pool = engine::Assets::Load<battle::MonsterPool>("Pools/Crab");
    const auto crab = Spawn();
    // A defeat neither marks the group nor removes the crab, so one monster can draw again and
    // again. If both groups were equally open, getting index 1 sixteen times running would happen
    // once in 65536 tries.
    for (int attempt = 0; attempt < 16; ++attempt) {
        ASSERT_TRUE(crab->TriggerEncounter());
        EXPECT_EQ(crab->CurrentGroupIndex(), 1);
        starter->End(BattleState::Defeat);
    }
    ASSERT_TRUE(crab->TriggerEncounter());
    starter->End(BattleState::Victory);

    // A second crab has only the fight that the clock brought left: it is fought again rather than none.
    const auto another = Spawn();
    ASSERT_TRUE(another->TriggerEncounter());
    EXPECT_EQ(another->CurrentGroupIndex(), 0);
    EXPECT_EQ(game.log.Count("照旧从它们里面抽"), 1);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Encounters, UnusableGroupsArePassedOverAndStaleMarksForgotten) {
    // Index 0 is null and index 1 has no real member, which leaves index 2 as the one usable
    // group.
    UsePool(base::Format(R"(null, {{"members": [null]}}, {})", Group));
    // Marks the usable group too, so no candidate remains. The encounter must then forget the
    // marks and draw index 2 rather than refuse to fight.
    for (const int index : {0, 1, 2}) run::MonsterPoolProgress::Current().Mark(pool, index, 9);
    const auto encounter = Spawn();
    ASSERT_TRUE(encounter->TriggerEncounter());
    EXPECT_EQ(encounter->CurrentGroupIndex(), 2);
    EXPECT_EQ(game.log.Count("候选组合为 0"), 1);
    EXPECT_EQ(game.log.Count("跳过不可用的组合"), 2);
}

TEST_F(Encounters, APoolWithNothingUsableStartsNoBattle) {
    UsePool("null");
    const auto encounter = Spawn();
    // Index 0 exists in the pool, yet it cannot be forced because its group is null.
    EXPECT_FALSE(encounter->ForceGroupForNextTrigger(0));
    EXPECT_FALSE(encounter->TriggerEncounter());
    EXPECT_EQ(encounter->State(), EncounterState::Idle);
}

TEST_F(Encounters, AForcedGroupIsFoughtOnceAndNotMarked) {
    UseThreeGroups();
    const auto encounter = Spawn();
    EXPECT_TRUE(encounter->ForceGroupForNextTrigger(2));
    // Valid indexes run from 0 to 2. The refused call must leave the earlier choice of 2 in place.
    EXPECT_FALSE(encounter->ForceGroupForNextTrigger(3));
    ASSERT_TRUE(encounter->TriggerEncounter());
    EXPECT_EQ(encounter->CurrentGroupIndex(), 2);
    // Triggering uses up the forced choice, and -1 means that none is set.
    EXPECT_EQ(encounter->ForcedGroupIndex(), -1);
    starter->End(BattleState::Victory);
    EXPECT_EQ(Marked(), 0);
    EXPECT_THAT(events, ElementsAre("reward", "save"));
}

// Each row gives an outcome, two settings and what must follow. The last row is the least obvious:
// with destroyOnVictoryOnly off, a defeat removes the monster and marks its group, but still
// grants no reward.
TEST_F(Encounters, WhatAnOutcomeLeadsTo) {
    const struct {
        BattleState state;
        bool victoryOnly, grants;
        bool removed;
        std::vector<std::string> events;
    } cases[] = {
        {BattleState::Victory, true, true, true, {"reward", "save"}},
        {BattleState::Victory, true, false, true, {"save"}},
        {BattleState::Defeat, true, true, false, {"save"}},
        {BattleState::Defeat, false, true, true, {"save"}},
    };
    UseThreeGroups();
    for (const auto& expected : cases) {
        // Without the reset, marks would add up from row to row, and the second victory would
        // count 2 instead of 1.
        run::MonsterPoolProgress::Current().ResetAll();
        events.clear();
        const auto encounter = Spawn();
        encounter->destroyOnVictoryOnly = expected.victoryOnly;
        encounter->grantsReward = expected.grants;
        encounter->TriggerEncounter();
        starter->End(expected.state);
        EXPECT_EQ(encounter->IsDoomed(), expected.removed);
        EXPECT_EQ(run::SceneMarks::IsConsumedKey(run::SceneMarkKeys::For(&encounter->Owner())), expected.removed);
        // The flag compares as a number: a removed monster goes with exactly 1 mark, a remaining
        // one with 0.
        EXPECT_EQ(Marked(), expected.removed);
        EXPECT_EQ(events, expected.events);
    }
}

// The pool's own grantsReward setting is enough to suppress the reward, as the encounter's is left
// alone. The exception from the subscriber must not keep the save or the removal from happening.
TEST_F(Encounters, APoolWithoutRewardsAndAThrowingSubscriberStillEndInRemoval) {
    UsePool(std::string(Group), R"("grantsReward": false,)");
    const auto encounter = Spawn();
    encounter->EncounterFinished.Subscribe([](auto&, const auto&) { throw std::runtime_error("坏了"); }).Detach();
    encounter->TriggerEncounter();
    starter->End(BattleState::Victory);
    EXPECT_TRUE(encounter->IsDoomed());
    EXPECT_THAT(events, ElementsAre("save"));
}

TEST_F(Encounters, ARefusedOrLostBattleGivesThePlayerBackAndItsLateResultIsDropped) {
    UseThreeGroups();
    const auto mover = engine::Scenes::FindFirst<MapPlayerMover>();
    const auto encounter = Spawn();
    // The null entry checks that a gap in the list is tolerated.
    encounter->disableWhileFighting = {nullptr, mover};
    encounter->battleTimeoutSeconds = 0.5f;

    starter->accepts = false;
    EXPECT_FALSE(encounter->TriggerEncounter());
    EXPECT_TRUE(mover->IsEnabled());

    starter->accepts = true;
    ASSERT_TRUE(encounter->TriggerEncounter());
    // A monster that is already fighting refuses a second trigger.
    EXPECT_FALSE(encounter->TriggerEncounter());
    EXPECT_FALSE(mover->IsEnabled());
    game.Wait(0.6f);
    EXPECT_TRUE(mover->IsEnabled());

    // Copied now because the next Begin overwrites finish. The copy belongs to the fight that
    // timed out, so calling it must not end the new one.
    const auto late = starter->finish;
    ASSERT_TRUE(encounter->TriggerEncounter());
    late(BattleOutcome::FinishedWithoutResult(BattleState::Victory, 1));
    EXPECT_TRUE(encounter->IsFighting());
    starter->finish(BattleOutcome::NotStarted("没开起来"));
    EXPECT_EQ(encounter->State(), EncounterState::Idle);
    // A refused, a timed-out and a never-started battle each leave neither a save nor a reward
    // behind.
    EXPECT_THAT(events, IsEmpty());
}

// An empty group and a null setup leave BuildRequest with its defaults. The name passed in appears
// in source between corner brackets.
TEST(EncounterRequest, WithoutASetupItAsksForThePlainestBattle) {
    const battle::MonsterGroup group;
    const battle::BattleRequest request = BuildRequest(group, nullptr, "门卫");
    EXPECT_EQ(request.playerMaxHealth, 80);
    EXPECT_EQ(request.deck, nullptr);
    EXPECT_EQ(request.battleBackgroundTint, (engine::Color{0.055f, 0.065f, 0.09f, 1}));
    EXPECT_EQ(request.source, "遭遇「门卫」");
}

TEST(EncounterLogging, EachLaunchAppendsToTheFileAndAQuietEncounterOnlyItsProblems) {
    test::GameDriver game;
    EncounterLog(true).Info("第一次");
    game.Restart();
    EncounterLog(false).Info("不写");
    EncounterLog(false).Warn("第二次");
    // Restart begins a second launch, which gets its own header, and the quiet Info leaves no line
    // under it. In the pattern, the dot on either side of 遭遇 stands for a square bracket, and the
    // rest of each header line may vary.
    EXPECT_THAT(
        base::ReadFile(EncounterLogFile::FilePath()),
        testing::MatchesRegex("\n===== 遭遇日志[^\n]*\n.遭遇. 第一次\n\n===== 遭遇日志[^\n]*\n.遭遇. 第二次\n"));
}

TEST(EncounterLogging, AFileThatCannotBeWrittenCostsOneWarning) {
    test::GameDriver game;
    // Puts a folder where the log file should be, so the file cannot be opened. Messages must
    // still reach the ordinary log, and the second logger must not warn again.
    base::CreateFolders(EncounterLogFile::FilePath());
    EncounterLog(true).Info("一");
    EncounterLog(true).Info("二");
    EXPECT_EQ(game.log.Count("落盘日志不可用"), 1);
    EXPECT_TRUE(game.log.Has("[遭遇] 二"));
}

}  // namespace
}  // namespace world
