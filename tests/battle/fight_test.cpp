/*
 * Follows a bare fight, without cards or enemy plans, from StartFight to its outcome. Hooks on
 * units and events of the fight and its rounds are written to one list, so a test can compare
 * their exact order. Enemy turns wait for EndTurn unless set to pass by themselves, which lets a
 * test act between two turns. Other tests make units die, join or leave at awkward moments, often
 * from inside a hook or event, and check that turns and the outcome still happen once. The last
 * test uses BattleFlow alone.
 */
#include <gmock/gmock.h>

#include "battle/bare_fight.h"
#include "battle/fight/battle_flow.h"
#include "battle/fight/fight_text.h"

namespace battle {
namespace {

using testing::ElementsAre;

class FightTest : public testing::Test, public test::BareFight {
protected:
    // Hooks go into the same list as the watched events, as "name.hook", so their order relative
    // to each other can be compared.
    void WatchHooks(Unit unit) {
        OnHook(unit, [this, unit](const std::string& hook) { seen.push_back(unit->Name() + "." + hook); });
    }

    // Made out of order on purpose.
    Unit b = AddEnemy("B", 2);
    Unit player = AddPlayer("P");
    Unit a = AddEnemy("A", 1);
};

TEST_F(FightTest, ARoundFiresItsHooksAndEventsInOrder) {
    for (const Unit& unit : {player, a, b}) WatchHooks(unit);
    Watch(fight->BattleStarted, "Started");
    Watch(Rounds().RoundStarted, "Round");
    Watch(Rounds().StateChanged, "State");
    Watch(Rounds().DrawPhase, "Draw");
    Watch(fight->TurnStarted, "Turn");
    Watch(fight->PlayerTurnStarted, "PlayerTurn");
    Watch(fight->TurnEnded, "Ended");
    Watch(fight->PhaseChanged, "Phase");

    // CombatStart reaches everyone before round 1 opens. Enemies hear of the player's turn before
    // the player's own TurnStart, and the Fighting phase is announced last, after the first turn
    // has begun.
    fight->StartFight();
    EXPECT_THAT(TakeSeen(), ElementsAre("Started", "P.CombatStart", "A.CombatStart", "B.CombatStart", "Round 1",
                                        "State PlayerTurn", "A.OtherTurnStart", "B.OtherTurnStart", "P.TurnStart",
                                        "Draw P", "Turn P", "PlayerTurn P", "Phase Fighting"));
    fight->EndTurn();
    EXPECT_THAT(TakeSeen(), ElementsAre("P.TurnEnd", "A.OtherTurnEnd", "B.OtherTurnEnd", "Ended P", "State EnemyTurn",
                                        "P.OtherTurnStart", "A.TurnStart", "Draw A", "Turn A"));
    // Going from A to B raises no "other turn" hook and no state change: to the player, the
    // enemies' turns count as one, from before A begins until B has ended.
    fight->EndTurn();
    EXPECT_THAT(TakeSeen(), ElementsAre("A.TurnEnd", "Ended A", "B.TurnStart", "Draw B", "Turn B"));
    // A dies during B's turn. In round 2 it gets no hooks and is missing from the order.
    a->Health()->Kill();
    fight->EndTurn();
    EXPECT_THAT(TakeSeen(), ElementsAre("B.TurnEnd", "P.OtherTurnEnd", "Ended B", "Round 2", "State PlayerTurn",
                                        "B.OtherTurnStart", "P.TurnStart", "Draw P", "Turn P", "PlayerTurn P"));
    EXPECT_EQ(DescribeOrder(fight->Rounds()), "P(Player,当前) → B(Enemy)");
}

TEST_F(FightTest, AShieldLastsUntilItsOwnersNextTurn) {
    fight->StartFight();
    player->Health()->AddShield(5);
    fight->EndTurn();
    // Ends A's turn, so B is acting and the player's shield has to hold. Ending B's turn brings
    // the player's next one, and the shield goes.
    fight->EndTurn();
    EXPECT_EQ(player->Health()->CurrentShield(), 5);
    fight->EndTurn();
    EXPECT_EQ(player->Health()->CurrentShield(), 0);
}

TEST_F(FightTest, AutomaticEnemyTurnsPassAtOnce) {
    fight->enemyTurnAdvance = TurnAdvanceMode::Auto;
    fight->autoStartOnPlay = true;
    // One step is enough for autoStartOnPlay to start the fight.
    Step();
    fight->EndTurn();
    EXPECT_EQ(fight->RoundNumber(), 2);
    EXPECT_TRUE(fight->IsWaitingForPlayer());
    // Counts the turns of P, A, B and P again; both enemy turns passed within the single EndTurn
    // call.
    EXPECT_EQ(fight->GetResult().TurnsTaken, 4);
}

TEST(FightHooks, NoTurnBeginsOnceAHookHasDecidedTheBattle) {
    // Three points at which a hook can kill the sole enemy before the first turn is open.
    // TurnStart is hooked on the player, who acts first, and the other two on the enemy.
    for (const std::string fatal : {"CombatStart", "OtherTurnStart", "TurnStart"}) {
        SCOPED_TRACE(fatal);
        test::BareFight bare;
        const auto player = bare.AddPlayer();
        const auto enemy = bare.AddEnemy("A", 1);
        bare.OnHook(fatal == "TurnStart" ? player : enemy, [&](const std::string& hook) {
            if (hook == fatal) enemy->Health()->Kill();
        });
        bare.Watch(bare.Rounds().DrawPhase, "Draw");
        bare.Watch(bare.fight->TurnStarted, "Turn");
        bare.Watch(bare.fight->BattleEnded, "Ended");
        bare.fight->StartFight();
        // No draw phase and no turn may be announced once the battle is decided; the end is the
        // one event seen.
        EXPECT_THAT(bare.seen, ElementsAre("Ended Victory"));
        EXPECT_FALSE(bare.fight->IsWaitingForEndTurn());
        EXPECT_EQ(bare.fight->Phase(), BattlePhase::Finished);
        EXPECT_TRUE(bare.log.Has("战斗在 StartBattle 内部就判出胜负了（Victory）"));
    }
}

TEST_F(FightTest, ABattleDecidedByATurnsEndBeginsNoOtherTurn) {
    OnHook(player, [&](const std::string& hook) {
        // Dies inside its own TurnEnd hook. The end of that turn is still announced, but no enemy
        // turn may follow.
        if (hook == "TurnEnd") player->Health()->Kill();
    });
    fight->StartFight();
    Watch(fight->TurnStarted, "Turn");
    Watch(fight->TurnEnded, "Ended");
    fight->EndTurn();
    EXPECT_THAT(seen, ElementsAre("Ended P"));
    EXPECT_EQ(fight->State(), BattleState::Defeat);
    EXPECT_FALSE(Rounds().HasActiveTurn());
}

TEST_F(FightTest, TheEndComesOnceAndLiftsThePauseFirst) {
    fight->StartFight();
    // There is no pause to lift yet, so the call returns false. Pausing twice likewise works once.
    EXPECT_FALSE(fight->ResumeCombat());
    EXPECT_TRUE(fight->PauseCombat());
    EXPECT_FALSE(fight->PauseCombat());
    Watch(fight->PauseChanged, "Pause");
    Watch(Rounds().StateChanged, "State");
    Watch(fight->PhaseChanged, "Phase");
    Watch(fight->BattleEnded, "Ended");
    Watch(fight->BattleSettled, "Settled");

    a->Health()->Kill();
    b->Health()->Kill();
    // Victory was settled when B fell. The player's death, the forced defeat and the second start
    // must add no events and not change the outcome.
    player->Health()->Kill();
    fight->ForceEndBattle(BattleState::Defeat);
    fight->StartFight();
    EXPECT_THAT(seen, ElementsAre("Pause False", "State Victory", "Phase Settling", "Phase Finished", "Ended Victory",
                                  "Settled Victory"));
    // The verdict describes the units as they stood when it was made, so the player killed
    // afterwards is still listed with 20/20.
    EXPECT_TRUE(
        log.Has("判定结果=Victory：我方存活 1/1（P 20/20）；敌方存活 0/2（A 已阵亡，B 已阵亡）。判定依据=敌方全灭"));
}

TEST_F(FightTest, BothSidesDeadIsADefeat) {
    // Done before the start, so StartFight itself has to judge. The player's death outweighs the
    // enemies', and no round begins.
    for (const Unit& unit : {player, a, b}) unit->Health()->SetHealth(0);
    fight->StartFight();
    EXPECT_EQ(fight->State(), BattleState::Defeat);
    EXPECT_EQ(fight->RoundNumber(), 0);
}

TEST_F(FightTest, OnlyAnOutcomeCanBeForced) {
    fight->StartFight();
    // PlayerTurn is a running state and not an outcome, so the request is ignored and the player's
    // turn goes on.
    fight->ForceEndBattle(BattleState::PlayerTurn);
    EXPECT_TRUE(fight->IsWaitingForPlayer());
    fight->ForceEndBattle(BattleState::Defeat);
    EXPECT_TRUE(fight->GetResult().IsDefeat());
}

TEST_F(FightTest, ATurnCannotBeEndedTwice) {
    // Calls EndTurn from within the announcement that the turn has ended. Were it accepted, A's
    // turn could be skipped; it is ignored with one log entry.
    const auto again = fight->TurnEnded.Subscribe([&](Unit) { fight->EndTurn(); });
    fight->StartFight();
    fight->EndTurn();
    EXPECT_EQ(Actor(), "A");
    EXPECT_EQ(log.Count("EndTurn 已忽略"), 1);
}

TEST_F(FightTest, ItNeedsARoundsEngineAndAPlayerButNoEnemy) {
    engine::Node::Create("空")->Add<FightManager>()->StartFight();
    EXPECT_TRUE(log.Has("没有找到 RoundsManager"));

    // Enemies alone cannot start a battle, and the state must stay NotStarted so that a corrected
    // list can be used next.
    fight->combatants = {a, b};
    fight->StartFight();
    EXPECT_TRUE(log.Has("场景里没有玩家方 Combatant"));
    EXPECT_EQ(fight->State(), BattleState::NotStarted);

    // The null and the repeated entry are dropped, leaving one unit. Having no enemies is not
    // taken as a victory, so the player's turns simply follow one another.
    fight->combatants = {player, nullptr, player};
    fight->StartFight();
    fight->EndTurn();
    EXPECT_EQ(fight->All().size(), 1u);
    EXPECT_EQ(fight->RoundNumber(), 2);
}

TEST_F(FightTest, EqualOrdersGoByNameWithAWarningAndDoomedUnitsStayOut) {
    AddEnemy("A2", 2);
    // The unit is marked for destruction but no frame has passed. StartFight must leave it out
    // already.
    a->Owner().Destroy();
    fight->StartFight();
    // A2 and B share order 2, so the name decides, and the tie is logged once.
    EXPECT_EQ(DescribeOrder(fight->Rounds()), "P(Player,当前) → A2(Enemy) → B(Enemy)");
    EXPECT_EQ(log.Count("「A2」和「B」的 Order 都是 2。"), 1);
}

TEST_F(FightTest, UnitsJoinAndLeaveARunningBattle) {
    fight->StartFight();
    const Unit late = AddEnemy("C", 0);
    EXPECT_TRUE(fight->AddCombatant(AddPlayer("Q", 1), true));
    EXPECT_TRUE(fight->AddCombatant(late, true));
    EXPECT_FALSE(fight->AddCombatant(late, true));
    // Q appears in the running round at once, while C has to wait for round 2. Adding C again is
    // refused.
    EXPECT_EQ(DescribeOrder(fight->Rounds()), "P(Player,当前) → Q(Player) → A(Enemy) → B(Enemy)");

    fight->EndTurn();
    fight->EndTurn();
    // A is removed during its own turn, so the turn passes straight to B.
    EXPECT_TRUE(fight->RemoveCombatant(a));
    EXPECT_FALSE(fight->RemoveCombatant(a));
    EXPECT_EQ(Actor(), "B");
    fight->EndTurn();
    EXPECT_EQ(DescribeOrder(fight->Rounds()), "P(Player,当前) → Q(Player) → C(Enemy) → B(Enemy)");

    b->Health()->Kill();
    // C joined later but counts as an enemy still standing, so victory waits until it falls too.
    EXPECT_FALSE(fight->IsBattleOver());
    late->Health()->Kill();
    EXPECT_EQ(fight->State(), BattleState::Victory);
}

TEST_F(FightTest, AUnitThatJoinsAsTheBattleStartsActsAndHasToFall) {
    Unit summoned;
    // BattleStarted is raised before round 1 opens, so a unit added here acts in that round,
    // unlike one that joins later.
    const auto summoning = fight->BattleStarted.Subscribe([&] {
        summoned = AddEnemy("C", 9);
        fight->AddCombatant(summoned, true);
    });
    fight->StartFight();
    EXPECT_EQ(DescribeOrder(fight->Rounds()), "P(Player,当前) → A(Enemy) → B(Enemy) → C(Enemy)");

    for (const Unit enemy : {a, b, summoned}) enemy->Health()->Kill();
    EXPECT_EQ(fight->State(), BattleState::Victory);
}

TEST_F(FightTest, WhenTheFirstActorLeavesAsTheRoundStartsTheNextBeginsOnce) {
    // Removes the unit due to act first, before its turn has begun. The turn goes to A, and the
    // round that was starting must not begin A's turn a second time.
    const auto leaving = Rounds().RoundStarted.Subscribe([&](int) { fight->RemoveCombatant(fight->Player()); });
    Watch(fight->EnemyTurnStarted, "Turn");
    fight->StartFight();
    EXPECT_EQ(TakeSeen(), std::vector<std::string>{"Turn A"});
}

TEST_F(FightTest, ARoutineCanAwaitTheEndOfATurn) {
    // With no turn running there is nothing to wait for, so the routine finishes at once.
    EXPECT_FALSE(fight->StartRoutine(fight->WaitForEndTurnAsync()).IsRunning());
    fight->StartFight();
    std::stop_source cancellation;
    const auto patient = fight->StartRoutine(fight->WaitForEndTurnAsync());
    const auto cancelled = fight->StartRoutine(fight->WaitForEndTurnAsync(cancellation.get_token()));
    cancellation.request_stop();
    // The stopped routine ends without the turn ending, while the other one keeps waiting.
    Step(2);
    EXPECT_TRUE(patient.IsRunning());
    EXPECT_FALSE(cancelled.IsRunning());
    fight->EndTurn();
    // The waiting routine gets a frame in which to finish after the turn has ended.
    Step();
    EXPECT_FALSE(patient.IsRunning());
}

TEST(BattleFlow, SettlesOnceAndOnlyWithAnOutcome) {
    test::LogCapture log;
    BattleFlow flow;
    flow.Begin();
    // PlayerTurn is no outcome, and Finish needs a settled one first. Both calls are refused and
    // each logs a problem.
    EXPECT_FALSE(flow.Settle(BattleState::PlayerTurn));
    EXPECT_FALSE(flow.Finish());
    EXPECT_EQ(log.Problems().size(), 2u);
    EXPECT_EQ(flow.BuildResult().ToString(), "战斗未结束（阶段 Fighting）");

    EXPECT_TRUE(flow.Settle(BattleState::Victory));
    EXPECT_FALSE(flow.Settle(BattleState::Defeat));
    // Comes after the settlement and must leave no trace: the expected result below sets just the
    // outcome and the phase.
    flow.RecordDamage(true, false, 5, 0);
    EXPECT_TRUE(flow.Finish());
    EXPECT_EQ(flow.BuildResult(), (BattleResult{BattleState::Victory, BattlePhase::Finished}));
}

}  // namespace
}  // namespace battle
