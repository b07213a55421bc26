/*
 * Exercises how a battle is started, refused, ended and cleared away. Most tests hand a
 * BattleRequest to the starter in TestBattle, which passes it to a BattleLauncher; that builds
 * named scene objects, calls the LaunchHooks and starts the FightManager. A refusal is answered
 * before Begin returns, while a started battle reports its outcome at its end and loses its
 * objects a little later. The running flag, the battle counter and the hooks are reached
 * statically, so separate launchers share them. Destruction needs a frame, hence the Step or Wait
 * before many checks.
 */
#include <gmock/gmock.h>

#include "battle/enemies/monster_pool.h"
#include "battle/launch/launch_hooks.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "rules/cards/deck_config.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using battle::BattleLauncher;
using battle::BattleOutcome;
using battle::BattleRequest;
using battle::LaunchHooks;
using engine::Assets;
using engine::Scenes;
using run::RunState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Supplies a deck and improvised enemies, so the request can start by itself. Goblins(0) has
// neither a list nor a fallback enemy and serves as a request that must be refused.
BattleRequest Goblins(int count = 1) {
    return {.fallbackEnemyCount = count, .deck = Assets::Load<rules::DeckConfig>("Setups/起始牌组"), .source = "哨"};
}

engine::Ref<BattleLauncher> NewLauncher() {
    return engine::Node::Create("另一场")->Add<BattleLauncher>();
}

// Looks at the scene as well as the shared flag, because a lowered flag alone would not show that
// the battle's nodes are gone.
void ExpectNoBattleLeft() {
    EXPECT_FALSE(BattleLauncher::AnyBattleRunning());
    for (const char* name : {"战斗", "战斗根", "战斗背景"}) EXPECT_FALSE(Scenes::Find(name)) << name;
}

TEST(BattleOutcome, OnlyAStartedBattleIsWonOrLost) {
    const BattleOutcome refused = BattleOutcome::NotStarted("x");
    EXPECT_FALSE(refused.IsVictory() || refused.IsDefeat());
    EXPECT_EQ(refused.Describe(), "未开战（x）");

    // The end state alone makes this a victory; without a result, Describe can give only the state
    // and the time.
    const BattleOutcome bare = BattleOutcome::FinishedWithoutResult(battle::BattleState::Victory, 3.5f);
    EXPECT_TRUE(bare.IsVictory());
    EXPECT_FALSE(bare.HasResult);
    EXPECT_EQ(bare.Describe(), "Victory　用时=3.5s");
}

TEST(BattleBuilding, PlainEnemiesAreNumberedAndNeedNoRun) {
    TestBattle battle;
    BattleRequest request = Goblins(2);
    // Zero is raised to 1, as the check on the second enemy shows, so nobody enters the battle
    // already dead.
    request.fallbackEnemyHealth = 0;
    request.playerMaxHealth = 150;
    Names created;
    request.onEnemyCreated = [&](auto enemy) {
        created.push_back(enemy->Name());
        EXPECT_FALSE(enemy->Owner().template Get<battle::EnemyBrain>());
    };
    ASSERT_TRUE(battle.Begin(request));

    EXPECT_THAT(created, ElementsAre("哥布林 1", "哥布林 2"));
    EXPECT_EQ(battle.EnemyHealth(1), 1);
    EXPECT_EQ(battle.EnemyAt(1)->Health()->MaxShield(), 999);
    EXPECT_EQ(battle.Player()->Health()->MaxShield(), 1500);
    EXPECT_EQ(battle.Hand().size(), 5u);
    EXPECT_FALSE(RunState::HasRun());
    EXPECT_TRUE(
        battle.log.Has("[战斗启动] 就地开战：哨：2 个现场造的敌人　牌组=起始牌组　玩家血量=150　battleIndex=自动"));
}

TEST(BattleBuilding, GapsInTheListAreSkippedAndMoveSetsDealtInTurn) {
    TestBattle battle;
    const auto* bites = Assets::Load<battle::EnemyMoveSet>("MoveSets/订书鳄");
    const battle::EnemyData* enemy = Enemy().Build();
    BattleRequest request = Goblins();
    request.enemies = {enemy, nullptr, enemy, enemy};
    // Move sets are dealt round the enemies actually created: enemies 0, 1 and 2 take slots 0, 1
    // and 0 again. Dealing by list position would give the last enemy, at position 3, the empty
    // slot 1.
    request.moveSetOverride = {bites, nullptr};
    ASSERT_TRUE(battle.Begin(request));

    // The gap has to be the only error; the empty move set slot is logged at a lower level.
    // Messages count list entries from one, so index 1 is reported as number 2.
    EXPECT_THAT(battle.log.Errors(), ElementsAre(HasSubstr("哨：出怪清单第 2 个是空引用，已跳过（组合「?」")));
    ASSERT_EQ(battle.Launcher().Enemies().size(), 3u);
    EXPECT_EQ(battle.EnemyAt(2)->Order(), 3);
    EXPECT_EQ(battle.Brain(0).MoveSet(), bites);
    EXPECT_EQ(battle.Brain(1).MoveSet(), nullptr);
    EXPECT_EQ(battle.Brain(2).MoveSet(), bites);
    EXPECT_TRUE(battle.log.Has("招式表槽位 1 是空资产（第 2 个敌人「敌人1」）"));
}

TEST(BattleBuilding, ASetupStartsTheRunWhoseDeckIsUsedWithoutComplaint) {
    TestBattle battle;
    ASSERT_TRUE(battle.Begin(
        {.fallbackEnemyCount = 1, .setup = Assets::Load<battle::BattleSetup>("Setups/实习生"), .randomSeed = 99}));

    EXPECT_THAT(battle.log.Errors(), IsEmpty());
    EXPECT_THAT(RunState::DeckInstances(), testing::Contains(battle.Deck().Hand().front()));
    EXPECT_EQ(RunState::MasterSeed(), 99);

    // The random manager belongs to the run, not the battle, so it must outlive the clean-up with
    // its seed unchanged.
    battle.Launcher().CleanupNow();
    battle.Step();
    ASSERT_TRUE(run::RandomManager::Instance());
    EXPECT_EQ(run::RandomManager::Instance()->Seed(), 99);
}

TEST(BattleBuilding, WithNoDeckAnywhereItGoesOnAndSaysSo) {
    TestBattle battle;
    ASSERT_TRUE(battle.Begin({.fallbackEnemyCount = 1}));
    EXPECT_EQ(battle.log.Count("没有配置牌组（deck 为空）"), 1);
    EXPECT_THAT(battle.Hand(), IsEmpty());
}

TEST(BattleBuilding, ThePlayerComesWithTheRunsHealthAndParts) {
    // The run's health of 0 is lifted to 1 on entry, and its one part arrives as a buff with one
    // stack. A buff count of 1 shows that nothing else came along.
    TestBattle battle({Enemy()}, {.parts = {rules::CyberPart::心脏}, .maxHealth = 70, .health = 0});
    EXPECT_EQ(battle.PlayerHealth(), 1);
    EXPECT_EQ(battle.Player()->Health()->MaxHealth(), 70);
    EXPECT_EQ(battle.PlayerStacks("义体/装配_心脏"), 1);
    EXPECT_EQ(battle.Player()->Buffs()->Count(), 1);
}

// -1 takes the next number from the shared counter, while an explicit index leaves the counter
// alone: -1, 7, -1 give 1, 7, 2. The refused request before them uses up no number.
TEST(BattleBuilding, OnlyBattlesWithoutAnIndexAreCounted) {
    TestBattle battle;
    const auto indexOf = [&](int requested) {
        BattleRequest request = Goblins();
        request.battleIndex = requested;
        EXPECT_TRUE(battle.Begin(request));
        const int index = battle.Fight().BattleIndex();
        // Read the index first: the clean-up takes the fight away, and without it the next Begin
        // would be refused.
        battle.Launcher().CleanupNow();
        return index;
    };
    EXPECT_FALSE(battle.Begin(Goblins(0)));
    EXPECT_EQ(indexOf(-1), 1);
    EXPECT_EQ(indexOf(7), 7);
    EXPECT_EQ(indexOf(-1), 2);
    BattleLauncher::RestoreRunBattleCount(5);
    EXPECT_EQ(indexOf(-1), 6);
}

TEST(BattleBuilding, TheScreenAndTheSavePointAreReadyBeforeTheFightStarts) {
    TestBattle battle;
    Names calls;
    battle::BattleBackdrop backdrop;
    // The hooks record the order of the calls. The save hook also looks the fight up in the scene,
    // proving that it exists by then but has not started, and that the running flag is still down.
    LaunchHooks::Current() = {
        .ensureScreenManager = [&](bool) { return calls.push_back("manager"), true; },
        .addScreenSwitch = [&](engine::Node& node) { calls.push_back(node.Path()); },
        .closeBattleScreen = [&] { calls.push_back("close"); },
        .paintBackdrop = [&](const battle::BattleBackdrop& asked) { backdrop = asked; },
        .captureSavePoint =
            [&](const BattleRequest&, int index) {
                const battle::BattleState state = Scenes::FindFirst<battle::FightManager>()->State();
                calls.push_back(base::Format("save {} {} {}", index, state, BattleLauncher::AnyBattleRunning()));
            },
    };
    BattleRequest request = Goblins();
    const engine::Color pixel[] = {engine::Color::Black()};
    // The owner of the sprite is a temporary that ends with this statement, so the request keeps a
    // picture that no longer exists. The launcher must notice, pass on no picture and fall back to
    // the default colour.
    request.battleBackground = engine::Sprite::FromPixels("freed at once", 1, 1, pixel).get();
    ASSERT_TRUE(battle.Begin(request));

    EXPECT_EQ(backdrop.image->Path(), "战斗背景/底图");
    EXPECT_EQ(backdrop.picture, nullptr);
    EXPECT_EQ(backdrop.color, battle::DefaultBackgroundColor);
    EXPECT_TRUE(battle.log.Has("假 null"));

    // The rig is destroyed first and the clean-up is then asked for again, yet the screen may be
    // closed and the clean-up logged only once.
    battle.Launcher().DestroyBattleRig();
    battle.Launcher().CleanupNow();
    battle.Step();
    EXPECT_THAT(calls, ElementsAre("manager", "战斗根/战斗界面开关", "save 1 NotStarted False", "close"));
    EXPECT_EQ(battle.log.Count("这一场的物体已清理"), 1);
}

TEST(BattleMusic, EveryStartedBattleInterruptsTheScenesMusicUntilItEndsOrIsCalledOff) {
    TestBattle battle;
    Names calls;
    LaunchHooks::Current() = {
        .playBattleMusic = [&](const engine::AudioClip* music) { calls.push_back(music ? music->Name() : "default"); },
        .resumeSceneMusic = [&] { calls.push_back("back"); },
    };
    BattleRequest request = Goblins();
    request.music = Assets::Load<engine::AudioClip>("Music/Boss");
    ASSERT_TRUE(battle.Begin(request));
    battle.Win();
    battle.AwaitOutcome();
    battle.Wait(1);
    EXPECT_THAT(calls, ElementsAre("Boss", "back")) << "the outcome gives it back, the clean-up not again";

    calls.clear();
    EXPECT_FALSE(battle.Begin(Goblins(0)));
    ASSERT_TRUE(battle.Begin(Goblins()));
    battle.Launcher().Owner().Destroy();
    battle.Step();
    EXPECT_THAT(calls, ElementsAre("default", "back")) << "a refused battle has no music, one called off gives it back";
    // calls is declared after battle and so destroyed before it; with the hooks cleared, teardown
    // cannot reach it.
    LaunchHooks::Current() = {};
}

TEST(BattleRefusal, ABadRequestIsAnsweredAtOnceAndLeavesNothing) {
    TestBattle battle;
    const battle::MonsterGroup elsewhere{.displayName = "远方", .battleSceneName = "Arena"};
    // Held outside the lambda so that the subscription is still alive when the fight raises
    // BattleStarted.
    base::Subscription trap;
    const auto failWhileBuilding = [](auto) { throw std::runtime_error("坏了"); };
    // The FightManager already exists while enemies are being created. This callback therefore
    // lets the building succeed and plants an exception that surfaces inside StartFight().
    const auto failWhileStarting = [&](auto) {
        trap = Scenes::FindFirst<battle::FightManager>()->BattleStarted.Subscribe([&] { failWhileBuilding(0); });
    };
    const std::string byLauncher = "启动器拒绝开战（（未命名来源））";
    // Each case gives the request, the start of the reason told to the caller and a piece of the
    // logged error. A group with its own scene is refused without the launcher's prefix. A list of
    // nothing but nulls is refused even with a fallback enemy on offer: the fallback stands in for
    // an empty list, not for a broken one.
    const std::tuple<BattleRequest, std::string, std::string> cases[] = {
        {{.group = &elsewhere, .fallbackEnemyCount = 1}, "组合「远方」指定了专属战斗场景「Arena」", "[战斗启动] 组合"},
        {{}, byLauncher, "这场战斗没有任何敌人"},
        {{.enemies = {nullptr}, .fallbackEnemyCount = 1}, byLauncher, "出怪清单里全是空引用"},
        {{.fallbackEnemyCount = 1, .onEnemyCreated = failWhileBuilding}, byLauncher, "搭建这一场战斗时抛异常"},
        {{.fallbackEnemyCount = 1, .onEnemyCreated = failWhileStarting}, byLauncher, "StartFight() 抛异常"},
    };
    size_t answers = 0;
    for (const auto& [request, reason, error] : cases) {
        SCOPED_TRACE(error);
        EXPECT_FALSE(battle.Begin(request));
        // Each refusal must bring exactly one answer, neither silence nor a second callback.
        ASSERT_EQ(battle.Outcomes().size(), ++answers);
        EXPECT_THAT(battle.Outcomes().back().Describe(), testing::StartsWith("未开战（" + reason));
        EXPECT_THAT(battle.log.Errors(), testing::Contains(HasSubstr(error)));
        ExpectNoBattleLeft();
    }

    std::string reason;
    EXPECT_FALSE(battle.Starter().Begin(nullptr, [&](const BattleOutcome& answer) { reason = answer.FailureReason; }));
    EXPECT_EQ(reason, "BattleRequest 是空的");
    EXPECT_FALSE(NewLauncher()->Begin(nullptr));
    EXPECT_TRUE(battle.Begin(Goblins()));
}

TEST(BattleRefusal, TheSceneHoldsOneBattleUntilItsObjectsAreGone) {
    // Three guards are met in turn: the starter's, the launcher's own, and the one for a scene
    // where a finished battle's objects still stand.
    TestBattle battle({Enemy()});
    const BattleRequest request = Goblins();
    EXPECT_FALSE(battle.Begin(request));
    EXPECT_EQ(battle.Outcomes().back().FailureReason, "哨：这个启动器已经有一场战斗在跑");
    EXPECT_FALSE(battle.Launcher().Begin(&request));
    EXPECT_TRUE(battle.log.Has("哨：已经有一场战斗在跑了，忽略这次请求。"));

    battle.Win();
    battle.AwaitOutcome();
    // Stopped game time must not hold up the clean-up. After 0.4 s the starter is free but the
    // objects remain, so the scene refuses; by 0.6 s they are gone and the same request starts.
    engine::Clock::SetScale(0);
    battle.Wait(0.4f);
    EXPECT_FALSE(battle.Starter().IsBusy());
    EXPECT_FALSE(battle.Begin(request));
    EXPECT_THAT(battle.Outcomes().back().FailureReason, HasSubstr("场景里已经有一场战斗在跑"));

    battle.Wait(0.2f);
    ExpectNoBattleLeft();
    EXPECT_TRUE(battle.Begin(request));
}

// The second launcher never started a battle, so its clean-up must leave the shared screen and
// running flag alone.
TEST(BattleRefusal, ARefusedLauncherDoesNotDisturbTheRunningBattleAsItGoes) {
    TestBattle battle({Enemy()});
    LaunchHooks::Current().closeBattleScreen = [] { ADD_FAILURE() << "closed another battle's screen"; };
    const BattleRequest request = Goblins();
    const engine::Ref<BattleLauncher> second = NewLauncher();

    EXPECT_FALSE(second->Begin(&request));
    second->CleanupNow();
    battle.Step();

    EXPECT_TRUE(BattleLauncher::AnyBattleRunning());
    // The hook has to go before battle does, since closing the battle's own screen in teardown
    // would count as a failure.
    LaunchHooks::Current() = {};
}

TEST(BattleCleanup, AKeptBattleStaysUntilItsStarterGoes) {
    TestBattle battle;
    BattleRequest request = Goblins();
    // The defeated enemy can then still be inspected after the usual clean-up time, and the
    // finished battle goes on blocking new ones until its starter is destroyed.
    request.autoCleanup = false;
    ASSERT_TRUE(battle.Begin(request));
    battle.Win();
    battle.Wait(1);

    EXPECT_EQ(battle.EnemyHealth(), 0);
    EXPECT_FALSE(battle.Begin(request));
    battle.Starter().Destroy();
    battle.Step(2);
    ExpectNoBattleLeft();
}

TEST(BattleCleanup, TheCallbackMayDestroyTheStarterAndThrow) {
    TestBattle battle;
    const BattleRequest request = Goblins();
    int calls = 0;
    // The callback destroys the starter that is calling it and then throws. The objects must still
    // go on schedule, between 0.3 and 0.6 s after the end, without a second call.
    ASSERT_TRUE(battle.Starter().Begin(&request, [&](const BattleOutcome&) {
        ++calls;
        battle.Starter().Owner().Destroy();
        throw std::runtime_error("坏了");
    }));
    battle.Starter().CurrentLauncher()->Fight()->ForceEndBattle(battle::BattleState::Victory);

    battle.Wait(0.3f);
    EXPECT_TRUE(Scenes::Find("战斗根"));
    battle.Wait(0.3f);
    ExpectNoBattleLeft();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(battle.log.Errors(), ElementsAre("[战斗启动] 战斗结束回调抛了异常：runtime_error: 坏了"));
}

TEST(BattleCleanup, LosingTheStarterOrTheSceneEndsTheBattleUnanswered) {
    for (const bool wholeScene : {false, true}) {
        // Declared before battle so that it outlives hook calls made during teardown.
        int closes = 0;
        TestBattle battle({Enemy()});
        LaunchHooks::Current().closeBattleScreen = [&] { ++closes; };
        if (wholeScene) {
            Scenes::Load(TestEngine::EmptyScene);
        } else {
            battle.Starter().Destroy();
        }
        battle.Step(2);

        ExpectNoBattleLeft();
        EXPECT_EQ(closes, 1);
        EXPECT_THAT(battle.Outcomes(), IsEmpty());
        EXPECT_THAT(battle.log.Problems(), IsEmpty());
    }
}

}  // namespace
}  // namespace test
