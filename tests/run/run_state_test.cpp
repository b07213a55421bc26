/*
 * Checks the rules of the run in progress: how it starts from a setup, carries health between
 * battles, keeps gold in range, and is cleared. RunState is reached through static calls, so steps
 * in a test build on each other and their order matters. The fixture counts gold events from the
 * start of a test, which shows the changes that are announced and those that stay silent. The last
 * tests wake starters to see when a new run may clear the story flags.
 */
#include "run/state/run_state.h"

#include <climits>

#include "battle/launch/battle_setup.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_upgrades.h"
#include "rules/cards/deck_config.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/relics/simple_relic_data.h"
#include "run/marks/boss_relic_offers.h"
#include "run/marks/pool_progress.h"
#include "run/marks/scene_marks.h"
#include "run/state/run_starter.h"
#include "run/story/game_progress.h"
#include "run_fixture.h"

namespace run {
namespace {

using rules::CyberPart;
using testing::ElementsAre;
using testing::IsEmpty;

class TheRun : public RunFixture {
protected:
    // Differs from the 80 passed as a fallback below, so a test can tell which of the two was
    // used.
    TheRun() { setup->playerMaxHealth = 60; }

    engine::Ref<RunStarter> WakeStarter(const battle::BattleSetup* with) {
        // The setup is assigned in the callback given to Add, and the tests read the run as soon
        // as this returns.
        return engine::Node::Create("开局")->Add<RunStarter>([&](RunStarter& starter) { starter.setup = with; });
    }

    battle::BattleSetup* setup = Make<battle::BattleSetup>("setup");
    const rules::CardData* card = Make<rules::StatusCardData>("card");
    int goldEvents = 0;
    // Declared after the counter, so it is destroyed first and no event can reach a counter that
    // is gone.
    base::Subscription watching = RunState::GoldChanged.Subscribe([this] { ++goldEvents; });
};

TEST_F(TheRun, StartsFromItsSetup) {
    auto* deck = Make<rules::DeckConfig>("deck");
    deck->cards = {card, card};
    auto* lunch = Make<rules::SimpleRelicData>("lunch");
    lunch->effect = rules::RelicEffect::MaxHealthBonus;
    lunch->amount = 12;
    setup->deck = deck;
    setup->assemblyBuffs[1] = Make<rules::CyberAssemblyBuffData>("skin");
    // Only one relic survives: the null, the repeat and the error relic are passed over. The bonus
    // therefore applies once, 60 + 12 = 72.
    setup->startingRelics = {lunch, nullptr, lunch, Make<rules::RelicErrorData>("error")};
    Seed(777);

    RunState::StartNewRun(setup);
    // Both cards share their data, but the upgrade belongs to the instance, so just one is
    // reported as upgraded.
    RunState::DeckInstances()[0]->SetIsUpgraded(true);

    EXPECT_EQ(RunState::Describe(),
              "整局状态：第 1 层　血量 72/72　金币 200　牌组 2 张（其中已敲 1 张）　已装配义体 0/6 个　遗物 1 个　"
              "稀有保底 0%　本局种子 777");
    EXPECT_EQ(RunState::AssemblyBuffOf(CyberPart::皮肤), setup->assemblyBuffs[1]);
    // Parts run from 0 to 5, and a value beyond them must give null instead of reading past the
    // end.
    EXPECT_EQ(RunState::AssemblyBuffOf(static_cast<CyberPart>(6)), nullptr);
}

TEST_F(TheRun, AResetForgetsEverythingSilently) {
    const RelicPool* pool = PoolOf({});
    RunState::StartNewRun(setup);
    RunState::SpendGold(143);
    rules::TempCardUpgrades::Mark(RunState::AddCardFromData(card));
    SceneMarks::MarkConsumedKey("Floor1::商店");
    RelicPoolProgress::Current().Mark(pool, 0, 2);
    BossRelicOffers::MarkOffered({BossRelic(rules::BossRelicId::欠款条)});

    RunState::Reset();

    EXPECT_FALSE(RunState::HasRun());
    // Gold reads as the starting 200 again, although there is no run.
    EXPECT_EQ(RunState::Gold(), 200);
    // The one event is from spending 143; the reset put the gold back without announcing it.
    EXPECT_EQ(goldEvents, 1);
    EXPECT_THAT(RunState::DeckInstances(), IsEmpty());
    EXPECT_EQ(rules::TempCardUpgrades::Count(), 0);
    EXPECT_EQ(SceneMarks::Count(), 0);
    EXPECT_FALSE(RelicPoolProgress::Current().IsMarked(pool, 0));
    EXPECT_EQ(BossRelicOffers::OfferedCount(), 0);
}

TEST_F(TheRun, CarriesHealthFromBattleToBattle) {
    // With neither a run nor a setup nothing is started, and the fallback of 0 is raised to 1 so
    // that the battle can be played.
    EXPECT_EQ(RunState::PrepareForBattle(nullptr, 0), 1);
    EXPECT_FALSE(RunState::HasRun());
    // Starting from a setup takes its 60 over the fallback. From then on the run has its own
    // health, so the next call needs no setup.
    EXPECT_EQ(RunState::PrepareForBattle(setup, 80), 60);
    EXPECT_EQ(RunState::PrepareForBattle(nullptr, 80), 60);

    const auto player = engine::Node::Create("玩家")->Add<battle::Combatant>();
    player->Health()->SetHealth(75);
    RunState::CaptureFrom(player);
    // The captured 75 is held to the run's maximum of 60.
    EXPECT_EQ(RunState::HealthForNextBattle(), 60);
    player->Health()->SetHealth(0);
    RunState::CaptureFrom(player);
    EXPECT_EQ(RunState::CurrentHealth(), 0);
    EXPECT_EQ(RunState::HealthForNextBattle(), 1);

    RunState::Heal(5);
    // Returns the health from before the healing: 0 + 5.
    EXPECT_EQ(RunState::FullHeal(), 5);
    RunState::Heal(INT_MAX);
    EXPECT_EQ(RunState::CurrentHealth(), 60);
    // The maximum stops at INT_MAX instead of overflowing, and current health rises with it.
    RunState::IncreaseMaxHealth(INT_MAX);
    EXPECT_EQ(RunState::CurrentHealth(), INT_MAX);
}

TEST_F(TheRun, GoldStaysInRangeAndAnnouncesItsChanges) {
    RunState::AddGold(0);
    EXPECT_TRUE(RunState::SpendGold(0));
    // A negative price succeeds but must not add gold.
    EXPECT_TRUE(RunState::SpendGold(INT_MIN));
    EXPECT_FALSE(RunState::SpendGold(201));
    EXPECT_EQ(RunState::Gold(), 200);
    EXPECT_EQ(goldEvents, 0);

    RunState::AddGold(INT_MAX);
    // Succeeds only because the addition stopped at exactly INT_MAX instead of wrapping round from
    // 200.
    EXPECT_TRUE(RunState::SpendGold(INT_MAX));
    // Gold is already 0 and stays there, yet the change is announced as the third event. Adding 0
    // above was silent.
    RunState::AddGold(-500);
    EXPECT_EQ(RunState::Gold(), 0);
    EXPECT_EQ(goldEvents, 3);
}

TEST_F(TheRun, RemovesTheVeryCardAndNotItsTwin) {
    const auto first = RunState::AddCardFromData(card);
    const auto second = RunState::AddCardFromData(card);
    // This instance has the same data but was never in the deck, so nothing may be removed.
    EXPECT_FALSE(RunState::RemoveCard(rules::MakeCard(card)));
    EXPECT_TRUE(RunState::RemoveCard(second));
    EXPECT_THAT(RunState::DeckInstances(), ElementsAre(first));
}

TEST_F(TheRun, ARewardedPartBecomesGoldWithTheFullSet) {
    int gold = -1;
    EXPECT_TRUE(RunState::AddAssemblyFromReward(CyberPart::手部, gold));
    // A part already owned still counts as accepted, pays no gold and is not listed twice.
    EXPECT_TRUE(RunState::AddAssemblyFromReward(CyberPart::手部, gold));
    EXPECT_EQ(gold, 0);

    RunState::AddRelic(BossRelic(rules::BossRelicId::完整义体装置));
    // The relic turns the new part into 150 gold, 200 + 150 = 350, and the heart is not assembled.
    EXPECT_FALSE(RunState::AddAssemblyFromReward(CyberPart::心脏, gold));
    EXPECT_EQ(gold, 150);
    EXPECT_EQ(RunState::Gold(), 350);
    EXPECT_THAT(RunState::AssembledParts(), ElementsAre(CyberPart::手部));
}

TEST_F(TheRun, OnlyTheFirstStarterClearsTheStoryAndStartsIt) {
    // The hook fails on purpose: the run must start anyway, leaving one warning.
    RunStarter::ClearReadStateForLocked = [] { throw std::runtime_error("邮箱坏了"); };
    GameFlag::Set("旧", true);
    WakeStarter(setup);
    EXPECT_FALSE(GameFlag::Has("旧"));
    EXPECT_TRUE(game.log.Has("[整局] 开局：开局完成：整局状态：第 1 层"));

    GameFlag::Set("新", true);
    RunState::AdvanceFloor();
    // A run exists by now, so the new flag and floor 2 survive. The hook would throw again if
    // called, and the single logged problem shows that it was not.
    WakeStarter(setup);
    EXPECT_TRUE(GameFlag::Get("新"));
    EXPECT_EQ(RunState::Floor(), 2);
    EXPECT_THAT(game.log.Problems(), ElementsAre("[RunStarter] 清理锁定邮件已读状态失败（继续开局）：邮箱坏了"));
}

TEST_F(TheRun, AStarterKeepsAStoryThatCameFromASave) {
    RunStarter::ClearReadStateForLocked = [] { ADD_FAILURE(); };
    // Applying saved progress marks the story as loaded, so the starter must neither clear it nor
    // call the hook.
    GameProgress::Apply({.flags = {{"旧", true}}});
    // Without a setup no run begins, and a later starter can still begin one.
    WakeStarter(nullptr);
    EXPECT_FALSE(RunState::HasRun());
    WakeStarter(setup);
    EXPECT_TRUE(RunState::HasRun());
    EXPECT_TRUE(GameFlag::Get("旧"));
}

}  // namespace
}  // namespace run
