/*
 * Checks the wording of cards, first as printed and then as shown in a battle. Cards are defined
 * on a CardBench with a description of their own; DescribePrinted works from the card data alone,
 * while TextOf also takes in the caster's buffs, the parts and a hovered enemy. The expected
 * sentences are compared whole, so spacing and punctuation count as much as the numbers. Where a
 * text promises damage, one test also plays the card to see that the promise holds.
 */
#include <array>

#include "rules/cards/card_table.h"
#include "rules/cards/text/card_display_resolver.h"

namespace test {
namespace {

using rules::CardDisplayResolver;

// The text is appended after a comma, so the fields must not be empty. It passes through the
// bench's shorthand like any other field, which rules out apostrophes in it.
std::string WithText(std::string_view fields, std::string_view text) {
    return base::Format("{0}, 'description': '{1}'", fields, text);
}

// A phrase is rewritten when its number is the card's base value: with a base of 6 and an upgrade
// to 9, both phrases of the first row change, whatever the spaces around the digit. A 5, an
// overlong number or a full-width ６ does not match and stays. A blank text is replaced by a
// generated one, so " " with three hits gives 造成 6 × 3 点伤害。
TEST(CardText, TheUpgradedCardPrintsItsOwnNumbers) {
    const struct {
        const char* mechanic;
        const char* fields;
        // The description stored in the card, written for the base version.
        const char* written;
        // What the same description has to read once the card is upgraded. It equals the written
        // text where no phrase matches.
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
    // One bench can serve all rows, since the printed text depends on the card data and the
    // upgrade flag and not on the state of the battle.
    CardBench bench;
    for (const auto& card : cases) {
        const rules::CardData* data = bench.Define(card.mechanic, WithText(card.fields, card.written));
        EXPECT_EQ(CardDisplayResolver::DescribePrinted(data, true), card.upgraded) << card.fields;
    }
    // Missing card data gives an empty text instead of a crash.
    EXPECT_EQ(CardDisplayResolver::DescribePrinted(nullptr, true), "");
}

// The numbers are chosen to collide. With 力量 5 the first phrase becomes 8 + 5 = 13, which is also
// the number printed in the second phrase, itself due to become 8 + 7 + 5 = 20. Replacing phrase
// after phrase over the whole text would turn the fresh 13 into 20 as well.
TEST(CardText, APhraseIsRewrittenOnce) {
    CardBench bench;
    const Card card =
        bench.GiveNew("ConditionalAttack", WithText("'upgradedDamage': 8", "造成 6 点伤害，或造成 13 点伤害。"), true);
    bench.BuffPlayer("力量", 5);
    EXPECT_EQ(bench.TextOf(card), "造成 13 点伤害，或造成 20 点伤害。");
    bench.Play(card);
    // Nothing is liberated, so the card lands its first number: 100 - 13 = 87.
    EXPECT_EQ(bench.EnemyHealth(), 87);
}

// Both numbers go through the full damage calculation, 力量 before 易伤: (6 + 2) × 1.5 = 12 and (13 +
// 2) × 1.5 = 22.5, which is rounded down to 22. Adding the bonus of 7 after the multiplication
// would give 19 instead.
TEST(CardText, TheConditionalDamageIsWhatWouldLand) {
    CardBench bench;
    bench.BuffPlayer("力量", 2);
    bench.BuffEnemy(0, "易伤");
    const Card card = bench.GiveNew("ConditionalAttack", WithText("'damage': 6", "造成 6 点伤害，或造成 13 点伤害。"));
    EXPECT_EQ(bench.TextOf(card, 0), "造成 12 点伤害，或造成 22 点伤害。");
}

// Bonuses are worked out from the card's fields and have to agree with the sentence. For an
// overheat card the bonus is the difference of two totals, 15 - 6 = 9 and 20 - 9 = 11 when
// upgraded. For a scaling card it is multiplied by the parts, 12 + 2 × 8 = 28, though the clause
// keeps its +8. The block card gets 3 + 6 × 1 = 9 on an empty bench, because a part that is not
// assembled counts as not liberated.
TEST(CardText, InTheHandAClauseInForceSaysSo) {
    // Written like the shipped cards of these kinds. A bonus that the main number holds reads 已计入, any other met
    // condition 已生效 at the end of its sentence.
    const struct {
        const char* mechanic;
        std::string fields;
        // Where the clause changes nothing, and where it does.
        const char* plainParts;
        // Boosted does not mean more liberated parts: for NoLiberated and for the block per part
        // that is not liberated, the empty bench is the boosted one.
        const char* boostedParts;
        // Plain, boosted, then the same upgraded.
        std::array<const char*, 4> texts;
    } cards[] = {
        {"ConditionalAttack",
         WithText("'damage': 7, 'upgradedDamage': 9, 'condition': 'AnyLiberated', 'extraDamage': 5, "
                  "'upgradedExtraDamage': 7, 'upgradedDescription': '造成 9 点伤害。若你有已解放的义体，伤害 +7。'",
                  "造成 7 点伤害。若你有已解放的义体，伤害 +5。"),
         "",
         "L2",
         {"造成 7 点伤害。若你有已解放的义体，伤害 +5。", "造成 12 点伤害。若你有已解放的义体，伤害 +5（已计入）。",
          "造成 9 点伤害。若你有已解放的义体，伤害 +7。", "造成 16 点伤害。若你有已解放的义体，伤害 +7（已计入）。"}},
        {"ConditionalAttack",
         WithText("'damage': 6, 'upgradedDamage': 8, 'extraDamage': 9, 'upgradedExtraDamage': 12, "
                  "'upgradedDescription': '造成 8 点伤害。若你本回合解放过义体，伤害 +12。'",
                  "造成 6 点伤害。若你本回合解放过义体，伤害 +9。"),
         "",
         "L2",
         {"造成 6 点伤害。若你本回合解放过义体，伤害 +9。", "造成 15 点伤害。若你本回合解放过义体，伤害 +9（已计入）。",
          "造成 8 点伤害。若你本回合解放过义体，伤害 +12。",
          "造成 20 点伤害。若你本回合解放过义体，伤害 +12（已计入）。"}},
        // The bonus stays when upgraded, so the base text serves both.
        {"ConditionalAttack",
         WithText("'damage': 7, 'upgradedDamage': 10, 'condition': 'NoLiberated', 'extraDamage': 6, "
                  "'upgradedExtraDamage': 6, 'liberationEnabled': true, 'byPart': $解放",
                  "造成 7 点伤害。若没有已解放的义体，伤害 +6，并可解放一个义体 2 回合。"),
         "L2",
         "",
         {"造成 7 点伤害。若没有已解放的义体，伤害 +6，并可解放一个义体 2 回合。",
          "造成 13 点伤害。若没有已解放的义体，伤害 +6（已计入），并可解放一个义体 2 回合。",
          "造成 10 点伤害。若没有已解放的义体，伤害 +6，并可解放一个义体 2 回合。",
          "造成 16 点伤害。若没有已解放的义体，伤害 +6（已计入），并可解放一个义体 2 回合。"}},
        {"OverheatAttack",
         WithText("'targeting': 'AllEnemies', 'damage': 6, 'upgradedDamage': 9, 'part': '心脏', "
                  "'damageWhenOverheated': 15, 'upgradedDamageWhenOverheated': 20, 'clearOverheat': false, "
                  "'upgradedDescription': '对所有敌人造成 9 点伤害。若心脏过热，伤害 +11。'",
                  "对所有敌人造成 6 点伤害。若心脏过热，伤害 +9。"),
         "",
         "- - - - - O2",
         {"对所有敌人造成 6 点伤害。若心脏过热，伤害 +9。", "对所有敌人造成 15 点伤害。若心脏过热，伤害 +9（已计入）。",
          "对所有敌人造成 9 点伤害。若心脏过热，伤害 +11。",
          "对所有敌人造成 20 点伤害。若心脏过热，伤害 +11（已计入）。"}},
        {"OverheatAttack",
         WithText("'damage': 8, 'upgradedDamage': 11, 'damageWhenOverheated': 20, 'upgradedDamageWhenOverheated': 26, "
                  "'upgradedDescription': '造成 11 点伤害。若手部过热，伤害 +15，并清除其过热。'",
                  "造成 8 点伤害。若手部过热，伤害 +12，并清除其过热。"),
         "",
         "- - O2",
         {"造成 8 点伤害。若手部过热，伤害 +12，并清除其过热。",
          "造成 20 点伤害。若手部过热，伤害 +12（已计入），并清除其过热。",
          "造成 11 点伤害。若手部过热，伤害 +15，并清除其过热。",
          "造成 26 点伤害。若手部过热，伤害 +15（已计入），并清除其过热。"}},
        {"ScalingAttack",
         WithText("'damage': 6, 'upgradedDamage': 8, 'perLiberated': 3, 'upgradedPerLiberated': 4, "
                  "'upgradedDescription': '造成 8 点伤害。每有 1 个已解放的义体，伤害 +4。'",
                  "造成 6 点伤害。每有 1 个已解放的义体，伤害 +3。"),
         "",
         "L2",
         {"造成 6 点伤害。每有 1 个已解放的义体，伤害 +3。",
          "造成 9 点伤害。每有 1 个已解放的义体，伤害 +3（已计入）。",
          "造成 8 点伤害。每有 1 个已解放的义体，伤害 +4。",
          "造成 12 点伤害。每有 1 个已解放的义体，伤害 +4（已计入）。"}},
        // An upgraded text is written with the upgraded numbers, and its damage follows the parts as the base one does.
        {"ScalingAttack",
         WithText("'damage': 12, 'upgradedDamage': 15, 'perLiberated': 8, 'upgradedPerLiberated': 11, "
                  "'minLiberated': 2, 'upgradedDescription': '造成 15 点伤害，每个已解放的义体使伤害 +11。'",
                  "造成 12 点伤害，每个已解放的义体使伤害 +8。"),
         "",
         "L2 L2",
         {"造成 12 点伤害，每个已解放的义体使伤害 +8。", "造成 28 点伤害，每个已解放的义体使伤害 +8（已计入）。",
          "造成 15 点伤害，每个已解放的义体使伤害 +11。", "造成 37 点伤害，每个已解放的义体使伤害 +11（已计入）。"}},
        // A liberated leg adds 1 block.
        {"BlockPerNotLiberatedPart",
         WithText("'kind': 'Skill', 'targeting': 'Self', 'block': 3, 'upgradedBlock': 6, 'perPart': 1",
                  "获得 3 点格挡。每有 1 个未解放的部位，格挡 +1。"),
         "L2 L2 L2 L2 L2 L2",
         "",
         {"获得 4 点格挡。每有 1 个未解放的部位，格挡 +1。",
          "获得 9 点格挡。每有 1 个未解放的部位，格挡 +1（已计入）。",
          "获得 7 点格挡。每有 1 个未解放的部位，格挡 +1。",
          "获得 12 点格挡。每有 1 个未解放的部位，格挡 +1（已计入）。"}},
        // These follow their condition in numbers that their clause states as a whole, or in none.
        {"ConditionalHitAttack",
         WithText("'damage': 7, 'upgradedDamage': 9, 'conditionPart': '腿部', 'hitsWhenMet': 3",
                  "造成 7 点伤害。若腿部已解放，共攻击 3 次。"),
         "",
         "- - - L2",
         {"造成 7 点伤害。若腿部已解放，共攻击 3 次。", "造成 7 × 3 点伤害。若腿部已解放，共攻击 3 次（已生效）。",
          "造成 9 点伤害。若腿部已解放，共攻击 3 次。", "造成 9 × 3 点伤害。若腿部已解放，共攻击 3 次（已生效）。"}},
        {"AttackBlockConditional",
         WithText("'damage': 7, 'upgradedDamage': 9, 'condition': 'AnyLiberated', 'block': 5, 'upgradedBlock': 7",
                  "造成 7 点伤害。若你有已解放的义体，获得 5 点格挡。"),
         "",
         "L2",
         {"造成 7 点伤害。若你有已解放的义体，获得 5 点格挡。",
          "造成 7 点伤害。若你有已解放的义体，获得 5 点格挡（已生效）。",
          "造成 9 点伤害。若你有已解放的义体，获得 7 点格挡。",
          "造成 9 点伤害。若你有已解放的义体，获得 7 点格挡（已生效）。"}},
        {"AttackDebuff",
         WithText("'damage': 10, 'upgradedDamage': 13, 'debuff': 'Buffs/易伤', 'turns': 2, 'boostedTurns': 3, "
                  "'condition': 'AnyLiberated', "
                  "'upgradedDescription': '造成 13 点伤害，给予 3 回合易伤。若你有已解放的义体，改为 4 回合。'",
                  "造成 10 点伤害，给予 2 回合易伤。若你有已解放的义体，改为 3 回合。"),
         "",
         "L2",
         {"造成 10 点伤害，给予 2 回合易伤。若你有已解放的义体，改为 3 回合。",
          "造成 10 点伤害，给予 2 回合易伤。若你有已解放的义体，改为 3 回合（已生效）。",
          "造成 13 点伤害，给予 3 回合易伤。若你有已解放的义体，改为 4 回合。",
          "造成 13 点伤害，给予 3 回合易伤。若你有已解放的义体，改为 4 回合（已生效）。"}},
        {"ConditionalCostAttack",
         WithText("'cost': 2, 'damage': 14, 'upgradedDamage': 19",
                  "造成 14 点伤害。若你本回合解放过义体，此牌费用为 0。"),
         "",
         "L2",
         {"造成 14 点伤害。若你本回合解放过义体，此牌费用为 0。",
          "造成 14 点伤害。若你本回合解放过义体，此牌费用为 0（已生效）。",
          "造成 19 点伤害。若你本回合解放过义体，此牌费用为 0。",
          "造成 19 点伤害。若你本回合解放过义体，此牌费用为 0（已生效）。"}},
        // The clause ends at its full stop; an upgraded text without one has nothing to mark.
        {"ExhaustEnergy",
         WithText("'kind': 'Skill', 'targeting': 'None', 'exhaust': true, 'upgradedExhaust': true, "
                  "'upgradedDescription': '获得 1 点能量。'",
                  "获得 1 点能量。若心脏已解放，再获得 1 点能量。消耗。"),
         "",
         "- - - - - L2",
         {"获得 1 点能量。若心脏已解放，再获得 1 点能量。消耗。",
          "获得 1 点能量。若心脏已解放，再获得 1 点能量（已生效）。消耗。", "获得 1 点能量。", "获得 1 点能量。"}},
    };
    for (const auto& card : cards) {
        for (const bool boosted : {false, true}) {
            // A new bench for each state keeps the parts and this turn's liberations of the plain
            // run out of the boosted one.
            CardBench bench(boosted ? card.boostedParts : card.plainParts);
            SCOPED_TRACE(base::Format("{0} on [{1}]", card.mechanic, bench.Parts()));
            // The flag serves as an index: false is 0 and true is 1, and adding 2 selects the
            // upgraded pair. No enemy is hovered, so the main number shows the caster's side
            // alone.
            EXPECT_EQ(bench.TextOf(bench.GiveNew(card.mechanic, card.fields)), card.texts[boosted]);
            EXPECT_EQ(bench.TextOf(bench.GiveNew(card.mechanic, card.fields, true)), card.texts[2 + boosted]);
        }
    }
}

// The liberated parts are the eye and the skin, which add no damage or block of their own, so the
// changes come from the buffs and the number of liberated parts.
TEST(CardText, InBattleItFollowsTheCastersBuffsAndTheHoveredTarget) {
    CardBench bench("L2 L2");
    bench.BuffPlayer("力量", 2);
    bench.BuffPlayer("敏捷", 1);
    bench.BuffEnemy(0, "易伤");

    const Card single = bench.GiveNew("Attack");
    // 力量 adds 2 to the base damage of 6.
    EXPECT_EQ(bench.TextOf(single), "造成 8 点伤害。");
    // The hovered enemy has 易伤, so 8 × 1.5 = 12.
    EXPECT_EQ(bench.TextOf(single, 0), "造成 12 点伤害。");
    // A card for all enemies ignores the hovered one, whose 易伤 would be wrong for the other enemy.
    EXPECT_EQ(bench.TextOf(bench.GiveNew("Attack", "'targeting': 'AllEnemies'"), 0), "造成 8 点伤害。");
    // One hit plus one for each of the two liberated parts makes three.
    EXPECT_EQ(bench.TextOf(bench.GiveNew("ScalingHitAttack")), "造成 8 × 3 点伤害。");
    EXPECT_EQ(bench.TextOf(bench.GiveNew("ConditionalHitAttack", "'minLiberated': 2")), "造成 8 × 3 点伤害。");

    const Card extra = bench.GiveNew("ScalingHitAttack",
                                     WithText("'perLiberatedHitDamage': 4", "造成 6 点伤害，额外造成一段 4 点伤害。"));
    // The extra hit is a separate phrase with its own calculation, (4 + 2) × 1.5 = 9, next to (6 +
    // 2) × 1.5 = 12 for the main hit.
    EXPECT_EQ(bench.TextOf(extra, 0), "造成 12 点伤害，额外造成一段 9 点伤害。");
    const Card unmet = bench.GiveNew("AttackBlockConditional", WithText("'block': 4", "若腿部已解放，获得 4 点格挡。"));
    // 敏捷 raises the block to 4 + 1 = 5 although the clause is not in force, so the number tells
    // what the player would get. The missing 已生效 shows that the condition is unmet.
    EXPECT_EQ(bench.TextOf(unmet), "若腿部已解放，获得 5 点格挡。");
    // An upgraded card's own text states its upgraded numbers, and they follow the buffs too.
    const Card upgraded =
        bench.GiveNew("Attack", "'upgradedDamage': 9, 'upgradedDescription': '造成 9 点伤害。'", true);
    EXPECT_EQ(bench.TextOf(upgraded), "造成 11 点伤害。");
}

}  // namespace
}  // namespace test
