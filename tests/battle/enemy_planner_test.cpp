/*
 * Checks what enemies decide to do, without carrying it out: the text and composition of intents,
 * then three planners that choose one for a round. The fixture hands a planner an enemy, a player
 * or none, and a round number, and compares the description of the returned intent. The simple
 * planner goes by chances, the cycle planner by a fixed list, and the move set planner by an asset
 * with an opening and a loop. One test counts random draws instead, to show which enemies use up
 * random numbers.
 */
#include <gmock/gmock.h>

#include "battle/enemies/cycle_planner.h"
#include "engine/assets/assets.h"
#include "run/random/rng_source.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using battle::CycleEnemyIntentPlanner;
using battle::EnemyIntent;
using battle::EnemyMove;
using battle::EnemyMoveSet;
using battle::MoveSetIntentPlanner;
using battle::SimpleEnemyIntentPlanner;
using Kind = battle::EnemyMoveKind;

/// Two units for a planner to look at.
class EnemyPlanner : public testing::Test {
protected:
    // Without a player the planner gets nullptr as its target, which is how the tests reach the
    // fallbacks.
    std::string Plan(battle::IEnemyIntentPlanner& planner, int round, bool withPlayer = true) {
        return planner.PlanNext(battle.EnemyAt(), withPlayer ? battle.Player() : nullptr, round).Describe();
    }

    // Rounds are counted from 1 and asked for in order, on the same planner, so anything it
    // remembers between rounds carries over.
    Names PlanRounds(battle::IEnemyIntentPlanner& planner, int rounds) {
        Names plans;
        for (int round = 1; round <= rounds; ++round) plans.push_back(Plan(planner, round));
        return plans;
    }

    static EnemyMoveSet* MoveSet(std::vector<EnemyMove> moves) {
        auto* set = engine::Assets::Create<EnemyMoveSet>("招式");
        set->moves = std::move(moves);
        return set;
    }

    TestBattle battle{{Enemy(), Enemy()}};
};

TEST(EnemyIntent, ReadsAsThePlayerWillSeeIt) {
    TestCore core;
    const rules::BuffData* weak = LoadBuff("虚弱");
    // A negative attack reads as 0. 虚弱 is shown with its turns and not its 3 stacks, while a
    // missing buff gets a general word and its stacks, so an incomplete intent can still be
    // displayed.
    const std::pair<EnemyIntent, std::string> cases[] = {
        {EnemyIntent::Attack(6), "攻击 6"},
        {EnemyIntent::Attack(-2, 3), "攻击 0 × 3 段"},
        {EnemyIntent::Debuff(weak, 3, 2), "施加 虚弱（2 回合）"},
        {EnemyIntent::Debuff(nullptr, 3, 0), "施加 负面效果 x3"},
        {EnemyIntent::SelfBuff(nullptr, 2, 5), "强化 增益 x2"},
        {EnemyIntent::ShuffleStatusCard(LoadCard("废纸"), 2), "塞入 废纸 x2"},
        {EnemyIntent::LimitPlayerCards(1, 2, rules::CardKind::Skill), "限制出牌（技能牌 1 张）"},
        {EnemyIntent::RemoveSelfBuff(weak), "解除 虚弱"},
        {EnemyIntent::Stunned(), "晕眩（无法行动）"},
        {EnemyIntent::None(), "未知"},
    };
    for (const auto& [intent, text] : cases) EXPECT_EQ(intent.Describe(), text);
}

TEST(EnemyIntent, ComposingFlattensAndDropsWhatIsEmptyOrTooDeep) {
    EnemyIntent emptyWithTail;
    // Has a follow-up action but is empty itself. Compose drops it together with that follow-up,
    // so the attack of 9 appears in neither result.
    emptyWithTail.Additional = {EnemyIntent::Attack(9)};
    EXPECT_TRUE(EnemyIntent::Compose({emptyWithTail, EnemyIntent::None()}).IsEmpty());

    const EnemyIntent pair = EnemyIntent::Compose({EnemyIntent::Attack(1), EnemyIntent::Block(2)});
    EXPECT_EQ(EnemyIntent::Compose({pair, emptyWithTail, EnemyIntent::Block(3)}).Describe(),
              "攻击 1 + 格挡 2 + 格挡 3");

    EnemyIntent nested = EnemyIntent::Block(1);
    // Wraps the former intent as the sole follow-up of a new one. After 12 passes the chain is 13
    // blocks deep, and Compose keeps the first 9. The values are given by position, so they depend
    // on the field order of EnemyIntent.
    for (int i = 0; i < 12; ++i) nested = {battle::EnemyIntentKind::Block, 1, 1, nullptr, 0, -1, nullptr, {nested}};
    EXPECT_EQ(EnemyIntent::Compose({nested}).AllActions().size(), 9u);
}

TEST_F(EnemyPlanner, TheSimpleOneGrowsEveryThirdRoundUpToItsCap) {
    SimpleEnemyIntentPlanner planner;
    planner.attackChance = 1;
    // The bonus is (round - 1) / 3 in whole numbers, up to 5. Round 15 gives 14 / 3 = 4 and 6 + 4
    // = 10, round 16 reaches 11, and round 40 stays there.
    for (const auto& [round, damage] : {std::pair{1, 6}, {3, 6}, {4, 7}, {15, 10}, {16, 11}, {40, 11}}) {
        EXPECT_EQ(Plan(planner, round), base::Format("攻击 {}", damage));
    }
    // With nobody to attack it blocks, and the block grows by the same bonus: 5 + 5.
    EXPECT_EQ(Plan(planner, 16, false), "格挡 10");
    // A cap of 0 means no cap, so round 40 gets 6 + 39 / 3 = 19. A step of 0 below turns growth
    // off instead of dividing by zero.
    planner.maxDamageBonus = 0;
    EXPECT_EQ(Plan(planner, 40), "攻击 19");
    planner.roundsPerDamageStep = 0;
    EXPECT_EQ(Plan(planner, 40), "攻击 6");
}

TEST_F(EnemyPlanner, TheSimpleOneGivesTheDebuffOnlyWhatAttackAndBlockLeave) {
    SimpleEnemyIntentPlanner planner;
    planner.debuffBuff = LoadBuff("中毒");
    planner.debuffChance = 1;
    planner.attackChance = 0;
    planner.blockChance = 1;
    // Block has a chance of 1 and is considered before the debuff, so the equally certain debuff
    // does not get its turn.
    EXPECT_EQ(Plan(planner, 1), "格挡 5");
    planner.blockChance = 0;
    EXPECT_EQ(Plan(planner, 1), "施加 中毒 x1");
    // A debuff needs a player as well, so the plan falls back to blocking.
    EXPECT_EQ(Plan(planner, 1, false), "格挡 5");
    planner.debuffBuff = nullptr;
    // With no buff to give, it attacks even though attackChance is 0: that is the fallback when
    // nothing else was chosen.
    EXPECT_EQ(Plan(planner, 1), "攻击 6");
}

TEST(EnemyPlanning, OnlyLivingUnstunnedRandomEnemiesDrawAndEachOnce) {
    const auto draw = [] { return run::RngSource::Value01(run::RandomPurpose::Combat); };
    float expected = 0;
    {
        // Takes the first four values of a fresh battle's sequence and keeps the fourth. The block
        // ends this battle before the next is built, and the comparison relies on both starting
        // from the same sequence.
        TestBattle quiet({Enemy()});
        for (int i = 0; i < 4; ++i) expected = draw();
    }
    const Enemy random = Enemy().ActsAtRandom();
    TestBattle battle({random, random, Enemy(random).With("眩晕", 5), Enemy().Attacks(1)});
    battle.EnemyAt(0)->Health()->Kill();
    battle.EndTurn();
    // Round 1 uses two values, for enemies 0 and 1; enemy 2 is stunned and enemy 3 has a fixed
    // move. Round 2 uses one, as enemy 0 is dead by then. Three are gone, so this draw must be the
    // fourth.
    EXPECT_EQ(draw(), expected);
}

TEST_F(EnemyPlanner, TheCycleRepeatsAndNeedsAPlayerToActOn) {
    using Step = CycleEnemyIntentPlanner::Step;
    CycleEnemyIntentPlanner planner({Step::Attack(4), Step::Block(3), Step::Debuff(LoadBuff("中毒"), 0, 0), Step{}});

    // Round 5 wraps round to the first step. The debuff of 0 stacks is planned as 1, while
    // ToString below shows the step's raw 0.
    EXPECT_EQ(PlanRounds(planner, 5), (Names{"攻击 4", "格挡 3", "施加 中毒 x1", "未知", "攻击 4"}));
    EXPECT_EQ(Plan(planner, 1, false), "未知");
    EXPECT_EQ(Plan(planner, 3, false), "未知");
    EXPECT_EQ(planner.ToString(), "循环招式表[攻击 4 → 格挡 3 → 中毒 x0 → （空）]");
}

TEST_F(EnemyPlanner, AMoveSetPlaysItsOpeningOnceAndThenLoops) {
    // The first two moves share a turn, which leaves three turns. The flag on the very first move
    // has nothing to join and is ignored.
    EnemyMoveSet* set = MoveSet({{.kind = Kind::Attack, .value = 1, .sameTurnAsPrevious = true},
                                 {.kind = Kind::Block, .value = 2, .sameTurnAsPrevious = true},
                                 {.kind = Kind::Attack, .value = 3},
                                 {.kind = Kind::Block, .value = 4}});
    const std::string a = "攻击 1 + 格挡 2", b = "攻击 3", c = "格挡 4";
    // The offset rotates the turns first, and loopStart then counts from 1 in the rotated order.
    // For {2, 1} the order is b, c, a, so b is the opening and c, a repeat. A negative offset
    // rotates the other way, and a loopStart of 0 or past the last turn loops over everything.
    const std::tuple<int, int, Names> cases[] = {
        {2, 0, {a, b, c, b, c, b}}, {2, 1, {b, c, a, c, a, c}}, {3, 0, {a, b, c, c, c, c}},
        {0, 0, {a, b, c, a, b, c}}, {4, 0, {a, b, c, a, b, c}}, {1, -1, {c, a, b, c, a, b}},
    };
    for (const auto& [loopStart, offset, plans] : cases) {
        set->loopStartTurn = loopStart;
        MoveSetIntentPlanner planner(set, offset);
        EXPECT_EQ(PlanRounds(planner, 6), plans) << "loop from " << loopStart << ", offset " << offset;
    }
}

TEST_F(EnemyPlanner, IncompleteMovesAreWeakenedOrSkipped) {
    MoveSetIntentPlanner planner(MoveSet({{.kind = Kind::Debuff, .value = 4},
                                          {.kind = Kind::SelfBuff, .value = 1},
                                          {.kind = Kind::ShuffleStatusCard, .value = 1, .sameTurnAsPrevious = true},
                                          {.kind = Kind::LimitPlayerCards},
                                          {.kind = Kind::Attack, .value = 7}}));
    // Cleared here so that the counts below cover the planning alone.
    battle.log.Clear();

    // A debuff without its buff becomes a block of the same value. The second turn's two moves
    // both lack their asset, so nothing is left to do. A card limit of 0 is raised to 1, and
    // rounds 5 and 6 repeat the first two turns.
    EXPECT_EQ(PlanRounds(planner, 6), (Names{"格挡 4", "未知", "限制出牌（攻击牌 1 张）", "攻击 7", "格挡 4", "未知"}));
    EXPECT_EQ(Plan(planner, 4, false), "格挡 7");
    EXPECT_EQ(battle.log.Count("没填 buff 资产"), 1);
    // Planned in rounds 2 and 6 but reported once, while the warning about a turn with nothing to
    // do comes both times.
    EXPECT_EQ(battle.log.Count("敌人1的招式表 招式 里有 ShuffleStatusCard 招式没填状态牌资产，这一条动作被跳过。"), 1);
    EXPECT_EQ(battle.log.Count("回合的动作全都无法执行"), 2);

    MoveSetIntentPlanner empty;
    EXPECT_EQ(PlanRounds(empty, 2), (Names{"未知", "未知"}));
    // Two rounds without a move set give one warning, not two.
    EXPECT_EQ(battle.log.Count("没有配置招式表"), 1);
}

}  // namespace
}  // namespace test
