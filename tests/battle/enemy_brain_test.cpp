/*
 * Checks how an enemy's planned intent turns into effects when its turn comes. The Enemy builder
 * fixes the plan, the test changes buffs, shields or targets after planning, and then either ends
 * the turn or calls the brain directly. Plans are made ahead, so several tests tell apart what is
 * settled at planning from what is worked out at execution. The last test walks through the
 * actions that are called off with a warning.
 */
#include <gmock/gmock.h>

#include "support/core/test_battle.h"

namespace test {
namespace {

using battle::EnemyIntent;
using testing::Contains;

TEST(EnemyBrain, BuffsGainedAfterPlanningChangeAttackAndBlock) {
    TestBattle battle({Enemy().Attacks(6, 2).And().Blocks(5)});
    battle.BuffEnemy(0, "力量", 2);
    battle.BuffEnemy(0, "敏捷", 1);
    battle.BuffPlayer("易伤");

    // The planned 6 gains 2 from 力量 and is raised by half through 易伤: (6 + 2) × 1.5 = 12. The
    // block of 5 gains 1 from 敏捷.
    EXPECT_EQ(battle.Intent(), "攻击 12 × 2 段 + 格挡 6");
    // No target's buffs are passed in, so 易伤 is left out and the attack reads 8, with the planned
    // value beside it.
    EXPECT_EQ(battle.Brain().CurrentIntent().DescribeResolved(battle.EnemyAt()->Buffs(), {}, true),
              "攻击 8 × 2 段（规划 6） + 格挡 6（规划 5）");
    battle.EndTurn();
    // Two hits of 12 take the player from 80 to 56.
    EXPECT_EQ(battle.PlayerHealth(), 56);
    EXPECT_EQ(battle.EnemyShield(), 6);
    // Planned under the buffs this time, which must not count twice.
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 32);
}

TEST(EnemyBrain, CarriesOutEveryKindOfActionInOneTurn) {
    TestBattle battle({Enemy()
                           .With("敏捷", 3)
                           .Debuffs("虚弱", 1, 2)
                           .And()
                           .BuffsItself("力量", 2)
                           .And()
                           .Sheds("敏捷")
                           .And()
                           .ShufflesIn("废纸", 2)
                           .And()
                           .Limits(rules::CardKind::Attack, 1)},
                      {.hand = {"敲键盘"}});
    std::vector<size_t> executed;
    const auto listening = battle.Brain().IntentExecuted.Subscribe(
        [&](auto, const EnemyIntent& intent) { executed.push_back(intent.AllActions().size()); });

    battle.EndTurn();

    // One event is raised for the whole turn, carrying the five joined actions. The starting 敏捷 is
    // not an action and does not count.
    EXPECT_EQ(executed, std::vector<size_t>{5});
    EXPECT_EQ(battle.PlayerStacks("虚弱"), 1);
    EXPECT_EQ(battle.EnemyStacks("力量"), 2);
    EXPECT_EQ(battle.EnemyStacks("敏捷"), 0);
    // The two cards shuffled in are dealt with the next hand, as the draw pile held nothing else.
    EXPECT_THAT(battle.Hand(), Contains("废纸").Times(2));
    // The limit of one attack card applies to the player's next turn: the first is played, the
    // second refused.
    EXPECT_TRUE(battle.Play("敲键盘"));
    EXPECT_FALSE(battle.GiveAndPlay("敲键盘"));
}

TEST(EnemyBrain, AFullyBlockedAttackCostsTheEnemyItsNextTurn) {
    TestBattle battle({Enemy().Attacks(4, 2).StunnedWhenBlocked(2)});
    // The attack deals 4 × 2 = 8, so a shield of 7 lets 1 point through and the enemy keeps its
    // plan. The shield of 8 further down stops it entirely and brings the stun.
    battle.Player()->Health()->AddShield(7);
    battle.EndTurn();
    EXPECT_EQ(battle.Intent(), "攻击 4 × 2 段");

    battle.Player()->Health()->AddShield(8);
    battle.EndTurn();
    EXPECT_EQ(battle.Intent(), "晕眩（无法行动）");

    battle.EndTurn();
    // Still 79, as the stunned turn dealt nothing. The stun lasts one turn and the attack is
    // planned again.
    EXPECT_EQ(battle.PlayerHealth(), 79);
    EXPECT_EQ(battle.Intent(), "攻击 4 × 2 段");
}

TEST(EnemyBrain, AStunGainedAfterPlanningActsNextRound) {
    TestBattle battle({Enemy().Attacks(5)});
    // Arrives when the attack is already planned, so that attack still lands (80 to 75). The next
    // turn is the one lost, and it uses up the stack.
    battle.BuffEnemy(0, "眩晕");
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 75);
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 75);
    EXPECT_EQ(battle.EnemyStacks("眩晕"), 0);
}

TEST(EnemyBrain, ActionsGoOnAfterTheTargetHasFallen) {
    TestBattle battle({Enemy().Attacks(6, 5).And().Debuffs("虚弱").And().Blocks(3)}, {.health = 10});
    int hits = 0;
    const auto listening = battle.Player()->Health()->Damaged.Subscribe([&](int) { ++hits; });

    EXPECT_EQ(battle.Brain().ExecuteIntent(battle.Player()), battle.Player());
    // With 10 health, the second hit of 6 is fatal and the other three are not dealt. The debuff
    // skips the fallen player, but the enemy's own block still goes up.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(battle.PlayerStacks("虚弱"), 0);
    EXPECT_EQ(battle.EnemyShield(), 3);
    // The player is dead from the outset this time, so the enemy's block is the one action left
    // and the enemy itself is returned.
    EXPECT_EQ(battle.Brain().ExecuteIntent(battle.Player()), battle.EnemyAt());
}

TEST(EnemyBrain, AMissingTargetIsReplacedByTheFirstLivingPlayer) {
    TestBattle battle({Enemy()});
    EXPECT_EQ(battle.Brain().ExecuteOne(EnemyIntent::Attack(3), {}), battle.Player());
    EXPECT_EQ(battle.PlayerHealth(), 77);
}

TEST(EnemyBrain, AnActionThatCannotBeDoneIsCalledOffWithAWarning) {
    TestBattle battle({Enemy(), Enemy()});
    // The rules refuse this buff on an enemy, which makes both the debuff and the self-buff case
    // fail.
    const rules::BuffData* playersOnly = LoadBuff("义体/装配_眼部");
    const std::pair<EnemyIntent, std::string> cases[] = {
        {EnemyIntent::Debuff(nullptr, 1, 0), "的 debuff 意图没有配置 buff 资产，本次行动取消。"},
        {EnemyIntent::Debuff(playersOnly, 1, 0), "的 debuff 意图「" + playersOnly->DisplayName() + "」被规则拒绝"},
        {EnemyIntent::SelfBuff(nullptr, 1, 0), "的自我增益意图没有配置 buff 资产"},
        {EnemyIntent::SelfBuff(playersOnly, 1, 0), "的自我增益「" + playersOnly->DisplayName() + "」被规则拒绝"},
        {EnemyIntent::ShuffleStatusCard(nullptr, 1), "的塞牌意图没有配置状态牌资产"},
        {EnemyIntent::ShuffleStatusCard(LoadCard("废纸"), 1), "想塞状态牌，但目标身上没有 DeckManager"},
        {EnemyIntent::LimitPlayerCards(1, 1, rules::CardKind::Skill), "想限制出牌，但目标身上没有 DeckManager"},
    };
    for (const auto& [intent, warning] : cases) {
        // The target is the other enemy, which has no DeckManager, so the card actions have
        // nothing to work on. Every case must return false and log its own warning exactly once.
        EXPECT_FALSE(battle.Brain().ExecuteOne(intent, battle.EnemyAt(1))) << warning;
        EXPECT_EQ(battle.log.Count("[EnemyBrain] 敌人1 " + warning), 1) << warning;
    }
}

}  // namespace
}  // namespace test
