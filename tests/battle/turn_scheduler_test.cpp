/*
 * Checks the loop that carries a fight from phase to phase: prepare the round, plan the enemies'
 * intents, player turn, one turn for each enemy, round end. Ending the player's turn drives that
 * loop, by default through to the next player turn within the same call. The first tests run whole
 * battles through TestBattle and read health, log and trace. Those on BareSchedulerTest build a
 * fight by hand, so that they can choose when Begin, StartFight and Step happen and what goes
 * wrong in between.
 */
#include "battle/fight/turn_scheduler.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "battle/bare_fight.h"
#include "support/core/test_battle.h"

namespace battle {
namespace {

using test::Enemy;
using test::TestBattle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Keeps the scheduler's own lines from the log text, in order, with the prefix cut off and the
// rest trimmed, so that other writers' lines don't disturb the comparison.
std::vector<std::string> TraceIn(const std::string& file) {
    constexpr std::string_view prefix = "[scheduler] ";
    std::vector<std::string> lines;
    for (const std::string& line : base::Split(file, "\n")) {
        if (line.starts_with(prefix)) lines.push_back(base::Trim(line.substr(prefix.size())));
    }
    return lines;
}

TEST(TurnScheduler, AWholeRoundRunsInsideOneRequest) {
    TestBattle battle({Enemy().Called("A").Attacks(5), Enemy().Called("B").Blocks(4)}, {.hand = {"敲键盘"}});
    battle.EndTurn();
    // The trace starts with round 1, which ran while the battle was being set up, and ends in the
    // player turn of round 2. Enemies plan and act in the order they were given.
    EXPECT_THAT(TraceIn(test::BareFight::FileText()),
                ElementsAre("阶段 → PrepareRound(R1)", "阶段 → EnemyPlanning(R1)", StartsWith("规划：A → "),
                            StartsWith("规划：B → "), "阶段 → PlayerTurn(R1)", "玩家结束回合（R1，手牌 1 张）",
                            "阶段 → EnemyTurn(1/2) A", StartsWith("执行："), "阶段 → EnemyTurn(2/2) B",
                            HasSubstr(" → B（自己）"), "阶段 → RoundEnd(R1)", "阶段 → PrepareRound(R2)",
                            "阶段 → EnemyPlanning(R2)", HasSubstr("（第 2 回合）"), HasSubstr("（第 2 回合）"),
                            "阶段 → PlayerTurn(R2)"));
    EXPECT_EQ(battle.PlayerHealth(), 75);
}

TEST(TurnScheduler, AnEnemyThatDiesOfPoisonHasItsTurnButDoesNotAttack) {
    TestBattle battle(
        {Enemy().Health(2).Poison(2).Attacks(9), Enemy().Attacks(5), Enemy().Health(1).Poison(1).Attacks(9)});
    battle.EndTurn();
    // Only the middle enemy lives to attack, so 80 - 5 = 75. Poison takes the other two at the
    // start of their own turns.
    EXPECT_EQ(battle.PlayerHealth(), 75);
    EXPECT_EQ(battle.Round(), 2);
    // The dead enemies' turns count as well: the player's first, three enemy turns and the
    // player's second make 5.
    EXPECT_EQ(battle.Fight().GetResult().TurnsTaken, 5);
    EXPECT_EQ(battle.Scheduler().EnemyCount(), 1);
}

TEST(TurnScheduler, NoEnemyActsAfterThePlayerHasFallen) {
    TestBattle battle({Enemy().Attacks(99), Enemy().Blocks(5)});
    battle.EndTurn();
    EXPECT_EQ(battle.Scheduler().Phase(), TurnPhase::BattleOver);
    EXPECT_EQ(battle.EnemyShield(1), 0);
    EXPECT_FALSE(battle.Scheduler().RequestEndPlayerTurn());
    EXPECT_TRUE(battle.log.Has("现在不是玩家回合（阶段 BattleOver）"));
}

TEST(TurnScheduler, APlayerWhoDiesOfPoisonIsDealtNoHand) {
    TestBattle battle({Enemy()}, {.health = 2});
    battle.BuffPlayer("中毒", 3);
    int drawn = 0;
    // Subscribed after the opening hand was dealt, so this counts only cards drawn from here on.
    const auto counting = battle.Deck().CardDrawn.Subscribe([&](const auto&...) { ++drawn; });
    battle.EndTurn();
    EXPECT_EQ(battle.State(), BattleState::Defeat);
    EXPECT_EQ(drawn, 0);
    // Three poison meets 2 health, and the total counts the health lost, not the 3.
    EXPECT_EQ(battle.Fight().GetResult().TotalDamageTaken, 2);
}

TEST(TurnScheduler, ThePauseRefusesRequestsAndHoldsADelayedStep) {
    TestBattle battle({Enemy().Attacks(1), Enemy().Attacks(2), Enemy().Attacks(4)});
    // Set only now, so that the opening phases have already run without a delay.
    battle.Scheduler().phaseDelay = 0.5f;
    battle.Fight().PauseCombat();
    EXPECT_FALSE(battle.Scheduler().RequestEndPlayerTurn());
    battle.Fight().ResumeCombat();
    EXPECT_TRUE(battle.Scheduler().RequestEndPlayerTurn());

    battle.Wait(0.3f);
    battle.Fight().PauseCombat();
    battle.Wait(2);
    // The first two hits have landed, 80 - 1 - 2 = 77. The third enemy's step is held for as long
    // as the pause lasts.
    EXPECT_EQ(battle.PlayerHealth(), 77);
    battle.Fight().ResumeCombat();
    // The 0.3 s before the pause still counts: with these 0.3 s it makes 0.6, which is past the
    // delay of 0.5, so the hit of 4 lands.
    battle.Wait(0.3f);
    EXPECT_EQ(battle.PlayerHealth(), 73);
    battle.Wait(2);
    EXPECT_EQ(battle.Scheduler().DescribePhase(), "PlayerTurn(R2)");
}

TEST(TurnScheduler, AStepThatThrowsDoesNotLockTheLoop) {
    TestBattle battle({Enemy().Attacks(5)});
    auto failing = battle.Brain().IntentPlanned.Subscribe([](const auto&...) { throw std::runtime_error("坏了"); });
    EXPECT_THROW(battle.Scheduler().RequestEndPlayerTurn(), std::runtime_error);
    // The failing subscriber is still in place, so this also shows that the loop goes on to the
    // player's turn without raising the error again.
    battle.Scheduler().Advance();
    EXPECT_EQ(battle.Scheduler().DescribePhase(), "PlayerTurn(R2)");
}

class BareSchedulerTest : public testing::Test, public test::BareFight {
protected:
    // Auto is the opposite of what the scheduler needs. Taking over a fight must switch it to
    // Manual, or the fight would move enemy turns on by itself.
    BareSchedulerTest() { fight->enemyTurnAdvance = TurnAdvanceMode::Auto; }

    Unit player = AddPlayer();
    Unit enemy = AddEnemy("A", 1);
    engine::Ref<TurnScheduler> scheduler = fight->Owner().Add<TurnScheduler>();
};

TEST_F(BareSchedulerTest, ItTakesOverARunningFightByItselfAndSuppliesBrains) {
    fight->StartFight();
    // Begin has not been called: one frame is enough for the scheduler to find the running fight.
    Step();
    EXPECT_EQ(scheduler->Phase(), TurnPhase::PlayerTurn);
    EXPECT_TRUE(enemy->Owner().Get<EnemyBrain>());
    EXPECT_EQ(fight->EnemyTurnAdvance(), TurnAdvanceMode::Manual);

    // A scheduler keeps its first fight. A second Begin is refused with a log line and changes
    // nothing.
    scheduler->Begin(NewFight());
    EXPECT_EQ(scheduler->Fight(), fight);
    EXPECT_TRUE(log.Has("已经接管过一场战斗（当前阶段 PlayerTurn）"));
    engine::Node::Create("另一个")->Add<TurnScheduler>()->Begin(fight);
    EXPECT_EQ(log.Count("已经有别的回合所有者"), 1);
}

TEST_F(BareSchedulerTest, AnEnemyWithoutABrainPassesItsTurn) {
    scheduler->autoAttachBrains = false;
    scheduler->Begin(fight);
    Step();
    fight->StartFight();
    scheduler->RequestEndPlayerTurn();
    EXPECT_EQ(fight->RoundNumber(), 2);
    // The warning comes once for each planning phase, so rounds 1 and 2 make two.
    EXPECT_EQ(log.Count("本轮有 1 个敌人，但只有 0 个有 EnemyBrain"), 2);
    EXPECT_FALSE(log.Has("别的回合所有者"));
}

TEST_F(BareSchedulerTest, AHandOverThatMovesNothingStalls) {
    scheduler->Begin(fight);
    fight->StartFight();
    // A subscriber that fails leaves the gate closed and the turn where it was.
    const auto failing = fight->TurnEnded.Subscribe([](Unit) { throw std::runtime_error("坏了"); });
    EXPECT_THROW(scheduler->RequestEndPlayerTurn(), std::runtime_error);

    // The turn can't be handed over any more, so the request returns false and marks the loop as
    // stalled instead of trying for ever.
    EXPECT_FALSE(scheduler->RequestEndPlayerTurn());
    EXPECT_TRUE(scheduler->IsStalled());
    EXPECT_THAT(FileText(), HasSubstr("【卡住】交出回合失败：阶段 PlayerTurn，局面仍是 玩家 R1"));
}

TEST_F(BareSchedulerTest, BegunAfterTheEndItIsOverAtOnce) {
    fight->StartFight();
    enemy->Health()->Kill();
    scheduler->Begin(fight);
    EXPECT_EQ(scheduler->Phase(), TurnPhase::BattleOver);
}

}  // namespace
}  // namespace battle
