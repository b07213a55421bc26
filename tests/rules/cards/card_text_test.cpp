#include "rules/cards/card_table.h"
#include "rules/cards/text/card_display_resolver.h"

namespace test {
namespace {

using rules::CardDisplayResolver;

std::string WithText(std::string_view fields, std::string_view text) {
    return base::Format("{0}, 'description': '{1}'", fields, text);
}

TEST(CardText, TheUpgradedCardPrintsItsOwnNumbers) {
    const struct {
        const char* mechanic;
        const char* fields;
        const char* written;
        const char* upgraded;
    } cases[] = {
        {"Attack", "'upgradedDamage': 9", "造成6点伤害，再造成　6　点伤害。", "造成 9 点伤害，再造成 9 点伤害。"},
        {"Attack", "'upgradedDamage': 9", "造成5点伤害，造成 99999999996 点伤害，造成６点伤害",
         "造成5点伤害，造成 99999999996 点伤害，造成６点伤害"},
        {"Attack", "'upgradedDamage': 7, 'hitCount': 2", "造成 6 点伤害，2 次。", "造成 7 × 2 点伤害。"},
        {"Attack", "'hitCount': 3", " ", "造成 6 × 3 点伤害。"},
        {"Block", "'kind': 'Skill', 'exhaust': true", "", "获得 5 点护盾消耗。"},
        {"Block", "'kind': 'Skill', 'block': 0, 'upgradedBlock': 4", "", ""},
        {"BlockWithDelayedBlock", "'kind': 'Skill', 'block': 5, 'upgradedBlock': 8, 'upgradedDelayedBlock': 6",
         "获得 5 点护盾。下回合获得 5 点格挡。", "获得 8 点护盾。下回合获得 6 点格挡。"},
        {"PartOp", "'energy': 1, 'upgradedEnergy': 2, 'draw': 1, 'upgradedDraw': 3", "回复 1 点能量，抽1张牌。",
         "回复 2 点能量，抽 3 张牌。"},
        {"ScalingAttack", "'upgradedPerLiberated': 4", "造成 6 点伤害，每个再造成 3 点伤害,2次。",
         "造成 6 点伤害，每个再造成 4 点伤害。"},
        {"Ability", "'abilityBuff': 'Buffs/能力/应激护甲', 'stacks': 4, 'upgradedStacks': 6", "获得 4 点格挡。",
         "获得 6 点格挡。"},
        // The first phrase's new number is the second phrase's printed one.
        {"BlockPerNotLiberatedPart",
         "'kind': 'Skill', 'block': 1, 'upgradedBlock': 2, 'perPart': 2, 'upgradedPerPart': 3",
         "获得 1 点格挡，每个部位获得 2 点格挡。", "获得 2 点格挡，每个部位获得 3 点格挡。"},
    };
    CardBench bench;
    for (const auto& card : cases) {
        const rules::CardData* data = bench.Define(card.mechanic, WithText(card.fields, card.written));
        EXPECT_EQ(CardDisplayResolver::DescribePrinted(data, true), card.upgraded) << card.fields;
    }
    EXPECT_EQ(CardDisplayResolver::DescribePrinted(nullptr, true), "");
}

TEST(CardText, APhraseIsRewrittenOnce) {
    CardBench bench;
    const Card card =
        bench.GiveNew("ConditionalAttack", WithText("'upgradedDamage': 8", "造成 6 点伤害，或造成 13 点伤害。"), true);
    bench.BuffPlayer("力量", 5);
    EXPECT_EQ(bench.TextOf(card), "造成 13 点伤害，或造成 20 点伤害。");
    bench.Play(card);
    EXPECT_EQ(bench.EnemyHealth(), 87);
}

TEST(CardText, TheConditionalDamageIsWhatWouldLand) {
    CardBench bench;
    bench.BuffPlayer("力量", 2);
    bench.BuffEnemy(0, "易伤");
    const Card card = bench.GiveNew("ConditionalAttack", WithText("'damage': 6", "造成 6 点伤害，或造成 13 点伤害。"));
    EXPECT_EQ(bench.TextOf(card, 0), "造成 12 点伤害，或造成 22 点伤害。");
}

TEST(CardText, InBattleItFollowsTheCastersBuffsAndTheHoveredTarget) {
    CardBench bench("L2 L2");
    bench.BuffPlayer("力量", 2);
    bench.BuffPlayer("敏捷", 1);
    bench.BuffEnemy(0, "易伤");

    const Card single = bench.GiveNew("Attack");
    EXPECT_EQ(bench.TextOf(single), "造成 8 点伤害。");
    EXPECT_EQ(bench.TextOf(single, 0), "造成 12 点伤害。");
    EXPECT_EQ(bench.TextOf(bench.GiveNew("Attack", "'targeting': 'AllEnemies'"), 0), "造成 8 点伤害。");
    EXPECT_EQ(bench.TextOf(bench.GiveNew("ScalingHitAttack")), "造成 8 × 3 点伤害。");
    EXPECT_EQ(bench.TextOf(bench.GiveNew("ConditionalHitAttack", "'minLiberated': 2")), "造成 8 × 3 点伤害。");

    const Card extra = bench.GiveNew("ScalingHitAttack",
                                     WithText("'perLiberatedHitDamage': 4", "造成 6 点伤害，额外造成一段 4 点伤害。"));
    EXPECT_EQ(bench.TextOf(extra, 0), "造成 12 点伤害，额外造成一段 9 点伤害。");
    const Card unmet = bench.GiveNew("AttackBlockConditional", WithText("'block': 4", "若腿部已解放，获得 4 点格挡。"));
    EXPECT_EQ(bench.TextOf(unmet), "若腿部已解放，获得 5 点格挡。");
    // An upgraded card's own text states its upgraded numbers, and they follow the buffs too.
    const Card upgraded =
        bench.GiveNew("Attack", "'upgradedDamage': 9, 'upgradedDescription': '造成 9 点伤害。'", true);
    EXPECT_EQ(bench.TextOf(upgraded), "造成 11 点伤害。");
}

}  // namespace
}  // namespace test
