/*
 * Plays cards whose effect depends on liberated or overheated parts and compares the totals with
 * worked-out numbers. Most cases are tables for ExpectPlays, which starts a fresh battle per row;
 * the tests that need a refusal, a picker question or the end of the battle drive a CardBench
 * themselves. A value left out of an expectation is zero, so a row also states that nothing else
 * was gained or hurt.
 */
#include "rules/cards/card_table.h"

namespace test {
namespace {

using enum rules::CyberPart;

// Lets a card liberate a chosen part on top of its main effect. The $解放 inside is expanded when
// the card is defined, so this string can be joined with other fields first.
const std::string Offer = "'liberationEnabled': true, 'byPart': $解放";

// The base attack deals 6, and 7 more after a liberation this turn; an older one leaves it at 6
// even if the part is still liberated. In the row with 易伤 a hit is (6 + 10) × 1.5 = 24, and two
// make 48. The alternative values are no worse than the normal ones: a met cost of 3 still takes 1
// energy, and an overheat damage of 4 still deals 6.
TEST(ConditionalCards, DoMoreWhileTheirConditionHolds) {
    const std::string guard = Offer + ", 'targeting': 'Self'";
    ExpectPlays({
        {.mechanic = "ConditionalAttack", .parts = "L2", .liberatedEarlier = true, .expect = {.damage = 6}},
        {.mechanic = "ConditionalAttack", .parts = "L2 s", .choice = 皮肤, .expect = {.damage = 13}},
        {.mechanic = "ConditionalAttack",
         .fields = "'upgradedExtraDamage': 10, 'hitCount': 2",
         .upgraded = true,
         .parts = "L2",
         .firstEnemyBuff = "易伤",
         .expect = {.damage = 48}},
        // The hand is liberated after the damage, so it adds nothing.
        {.mechanic = "ConditionalAttack",
         .fields = Offer,
         .parts = "L2 - s",
         .choice = 手部,
         .expect = {.damage = 13, .parts = "L2 - L2"}},
        {.mechanic = "ConditionalBlock",
         .fields = guard,
         .parts = "s",
         .choice = 眼部,
         .expect = {.shield = 9, .parts = "L2"}},
        {.mechanic = "ConditionalBlock", .fields = guard, .parts = "s", .expect = {.shield = 9}},
        {.mechanic = "ConditionalBlock",
         .fields = guard,
         .upgraded = true,
         .parts = "s L2",
         .choice = 眼部,
         .expect = {.shield = 11}},
        {.mechanic = "ConditionalCostAttack", .expect = {.damage = 6}},
        {.mechanic = "ConditionalCostAttack", .parts = "L2", .expect = {.damage = 6, .energy = 1}},
        {.mechanic = "ConditionalCostAttack",
         .fields = "'upgradedCostWhenMet': 3",
         .upgraded = true,
         .parts = "L2",
         .expect = {.damage = 6}},
        {.mechanic = "ConditionalHitAttack",
         .fields = "'targeting': 'AllEnemies'",
         .parts = "- - - L2",
         .expect = {.damage = 18}},
        {.mechanic = "ConditionalHitAttack",
         .fields = "'minLiberated': 2, 'hitCount': 2",
         .parts = "- - - L2",
         .expect = {.damage = 12}},
        {.mechanic = "ConditionalHitAttack", .fields = "'minLiberated': 2", .parts = "L2 L2", .expect = {.damage = 18}},
        {.mechanic = "DrawConditional", .fields = "'upgradedAlwaysExtra': true", .expect = {.drawn = 1}},
        {.mechanic = "DrawConditional",
         .fields = "'upgradedAlwaysExtra': true",
         .upgraded = true,
         .expect = {.drawn = 2}},
        {.mechanic = "DrawConditional",
         .fields = "'upgradedDraw': 3",
         .upgraded = true,
         .parts = "L2",
         .expect = {.drawn = 3}},
        {.mechanic = "DrawConditional",
         .fields = Offer,
         .parts = "L2 s",
         .choice = 皮肤,
         .expect = {.drawn = 2, .parts = "L2 L2"}},
        {.mechanic = "OverheatAttack", .parts = "O2", .expect = {.damage = 6}},
        {.mechanic = "OverheatAttack", .parts = "- - O2", .expect = {.damage = 18, .parts = "- - s"}},
        {.mechanic = "OverheatAttack",
         .fields = "'upgradedDamageWhenOverheated': 4, 'clearOverheat': false",
         .upgraded = true,
         .parts = "- - O2",
         .expect = {.damage = 6}},
    });
}

// With "s" the condition is unmet, so no choice comes up although the eye could be liberated. With
// "L2" the condition holds but no part is left to liberate. "L2 s" has both, and even then the
// player may decline.
TEST(ConditionalCards, OpenThePickerOnlyWhenThereIsSomethingToLiberate) {
    for (const auto& [parts, needed, optional] :
         {std::tuple{"s", false, false}, {"L2", false, true}, {"L2 s", true, true}}) {
        CardBench bench(parts);
        const Card card = bench.GiveNew("ConditionalAttack", Offer);
        EXPECT_EQ(card->NeedsPartChoice(bench.Asking(card)), needed) << parts;
        EXPECT_EQ(card->PartChoiceOptional(bench.Asking(card)), optional) << parts;
    }
}

// Three liberated parts give (6 + 3 × 3) × 2 hits = 30, and two hits per part give 6 × (1 + 2 × 2)
// = 30. With 易伤 the separate small hits are raised one by one: 8 × 1.5 + 2 × (4 × 1.5) = 24. An
// overheated part counts as not liberated, so the last row blocks 7 + 4 × 2 + 2 from 敏捷 = 17.
TEST(ScalingCards, CountTheLiberatedParts) {
    // The third part is the spine, since a liberated hand, leg or heart would add to the totals.
    const std::string three = "L2 L2 - - L2";
    ExpectPlays({
        {.mechanic = "ScalingAttack", .fields = "'hitCount': 2", .parts = three, .expect = {.damage = 30}},
        {.mechanic = "ScalingAttack",
         .fields = "'upgradedPerLiberated': 5, 'targeting': 'AllEnemies'",
         .upgraded = true,
         .parts = "L2 O2",
         .expect = {.damage = 11, .secondEnemyDamage = 11}},
        {.mechanic = "ScalingHitAttack", .expect = {.damage = 6}},
        {.mechanic = "ScalingHitAttack", .fields = "'hitsPerLiberated': 2", .parts = "L2 L2", .expect = {.damage = 30}},
        {.mechanic = "ScalingHitAttack",
         .fields = "'perLiberatedHitDamage': 4, 'upgradedDamage': 8",
         .upgraded = true,
         .parts = "L2 L2",
         .firstEnemyBuff = "易伤",
         .expect = {.damage = 24}},
        {.mechanic = "DrawEnergyIfLiberated", .parts = three, .expect = {.energy = 1, .drawn = 2}},
        {.mechanic = "DrawEnergyIfLiberated",
         .fields = "'upgradedDraw': 3",
         .upgraded = true,
         .parts = three,
         .expect = {.energy = 1, .drawn = 3}},
        {.mechanic = "BlockPerNotLiberatedPart", .expect = {.shield = 13}},
        {.mechanic = "BlockPerNotLiberatedPart",
         .fields = "'upgradedPerPart': 2",
         .upgraded = true,
         .parts = "L2 L2 O2",
         .playerBuff = "敏捷",
         .expect = {.shield = 17}},
    });
}

TEST(ScalingCards, RefuseWithTooFewLiberatedParts) {
    CardBench bench("L2 L2");
    for (const char* mechanic : {"DrawEnergyIfLiberated", "ScalingAttack"}) {
        EXPECT_FALSE(bench.Play(bench.GiveNew(mechanic, "'minLiberated': 3")));
        // The message states the required number and the current one, so it changes with both the
        // card and the bench.
        EXPECT_EQ(bench.Deck().LastPlayRejection(), "需要至少 3 个已解放的义体部位（现在 2 个）。");
    }
}

TEST(ScalingCards, AKillingHitEndsTheBattleAndTheRestIsHarmless) {
    CardBench bench("L2 L2");
    // With the second enemy dead beforehand, killing the first one ends the battle.
    bench.EnemyAt(1)->Health()->Kill();
    // Two liberated parts make three hits, and the first already takes all 100 health. The other
    // two find the battle won and must neither undo the victory nor log a problem.
    EXPECT_TRUE(bench.Play(bench.GiveNew("ScalingHitAttack", "'damage': 100")));
    EXPECT_EQ(bench.State(), battle::BattleState::Victory);
    EXPECT_THAT(bench.log.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
