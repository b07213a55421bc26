/*
 * Plays single cards built from a mechanic name and a few overridden fields, then compares what
 * the play did to health, shield, energy, hand and buffs. Plain cases are rows of an ExpectPlays
 * table, each with its own fields, parts, buffs and expected result. Cases that need several
 * plays, a later turn or a rejection message drive a CardBench by hand: GiveNew puts a card in the
 * hand, Play uses it, and the deck, the log and the getters tell what came of it. State on a bench
 * carries over from one play to the next.
 */
#include "rules/cards/card_table.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A fragment of a card's field list; callers append more fields after a leading comma.
const std::string Self = "'targeting': 'Self'";

TEST(AttackCards, DealTheirDamageThenTheirExtra) {
    // An upgraded value counts only when the card is upgraded, so the first row still deals 6, not
    // 9. An upgraded value of 0 is a real value and deals 0. The hitCount row reaches 24 as three
    // hits of 8. 易伤 raises the damage of its bearer alone, from 6 to 9, while the second enemy
    // takes 6.
    ExpectPlays({
        {.mechanic = "Attack", .fields = "'upgradedDamage': 9", .expect = {.damage = 6}},
        {.mechanic = "Attack", .fields = "'upgradedDamage': 0", .upgraded = true, .expect = {.damage = 0}},
        {.mechanic = "Attack",
         .fields = "'hitCount': 3",
         .upgraded = true,
         .playerBuff = "力量",
         .expect = {.damage = 24}},
        {.mechanic = "Attack",
         .fields = "'targeting': 'AllEnemies'",
         .firstEnemyBuff = "易伤",
         .expect = {.damage = 9, .secondEnemyDamage = 6}},
        {.mechanic = "AttackDraw", .fields = "'upgradedDraw': 2", .expect = {.damage = 6, .drawn = 1}},
        {.mechanic = "AttackDraw",
         .fields = "'upgradedDraw': 2",
         .upgraded = true,
         .expect = {.damage = 6, .drawn = 2}},
        {.mechanic = "AttackBlockConditional", .parts = "L2", .expect = {.damage = 6}},
        {.mechanic = "AttackBlockConditional",
         .fields = "'upgradedBlock': 8",
         .upgraded = true,
         .parts = "- - - L2",
         .expect = {.damage = 6, .shield = 9}},
        {.mechanic = "AttackDebuff", .expect = {.damage = 6}},
    });
}

TEST(AttackCards, TheDebuffLastsLongerWhenBoostedAndReachesOnlyTheFirstEnemy) {
    // A boosted part and an upgrade each add one turn to the basic 1, so the row with both expects
    // 3. The element type is deduced from the first row, which is why only that one spells out
    // std::tuple.
    for (const auto& [parts, upgraded, turns] :
         {std::tuple{"", false, 1}, {"L2", false, 2}, {"", true, 2}, {"L2", true, 3}}) {
        // A new bench for each row keeps health and buffs from leaking into the next.
        CardBench bench(parts);
        bench.Play(bench.GiveNew("AttackDebuff", "'debuff': 'Buffs/易伤', 'targeting': 'AllEnemies'", upgraded));
        EXPECT_EQ(bench.EnemyHealth(0), 94);
        EXPECT_EQ(bench.EnemyAt(0)->Buffs()->GetDuration(LoadBuff("易伤")), turns);
        // The card targets AllEnemies, yet the second enemy must not receive the debuff.
        EXPECT_EQ(bench.EnemyStacks("易伤", 1), 0);
    }
}

TEST(BlockCards, GiveTheirBlockThenTheirExtra) {
    const std::string noBlock = Self + ", 'block': 0";
    // 敏捷 lifts the basic 5 to 7. With a block of 0 the mechanics differ: Block expects no shield
    // even with 敏捷, while BlockDraw still gives the 2 that 敏捷 adds.
    ExpectPlays({
        {.mechanic = "Block", .fields = Self, .playerBuff = "敏捷", .expect = {.shield = 7}},
        {.mechanic = "Block", .fields = Self + ", 'upgradedBlock': 8", .upgraded = true, .expect = {.shield = 8}},
        {.mechanic = "Block", .fields = noBlock, .playerBuff = "敏捷"},
        {.mechanic = "BlockDraw", .fields = noBlock, .playerBuff = "敏捷", .expect = {.shield = 2, .drawn = 1}},
        {.mechanic = "BlockDraw", .fields = "'upgradedDraw': 3", .upgraded = true, .expect = {.shield = 8, .drawn = 3}},
        {.mechanic = "BlockEnergy", .expect = {.shield = 5, .energy = 1}},
        {.mechanic = "BlockWithDelayedBlock", .parts = "- L2", .expect = {.shield = 8}},
    });
}

TEST(BlockCards, DelayedBlockArrivesNextTurnIfTheConditionHeld) {
    for (const auto& [parts, upgraded, shield] : {std::tuple{"", false, 0}, {"- L2", false, 5}, {"- L2", true, 7}}) {
        CardBench bench(parts);
        bench.Play(bench.GiveNew("BlockWithDelayedBlock",
                                 "'delayedBlockBuff': 'Buffs/延迟格挡', 'upgradedDelayedBlock': 7", upgraded));
        bench.EndTurn();
        // Block gained from the play itself no longer counts here, so the row whose condition
        // failed reads 0. What is left is the delayed amount: 5 by default, or 7 from
        // upgradedDelayedBlock.
        EXPECT_EQ(bench.PlayerShield(), shield);
    }
}

TEST(BuffCards, ReachEveryTargetOrSayWhyNot) {
    CardBench bench;
    // Several cards are played in one turn, so the bench needs energy for all of them.
    bench.SetEnergy(9);
    bench.Play(bench.GiveNew("ApplyBuff", "'buff': 'Buffs/中毒', 'stacks': 4, 'targeting': 'AllEnemies'"));
    // A configured stack count of 0 is applied as 1, which the 力量 check below relies on.
    bench.Play(bench.GiveNew("ApplyBuff", Self + ", 'buff': 'Buffs/力量', 'stacks': 0"));
    EXPECT_EQ(bench.EnemyStacks("中毒", 0), 4);
    EXPECT_EQ(bench.EnemyStacks("中毒", 1), 4);
    EXPECT_EQ(bench.PlayerStacks("力量"), 1);

    // Without Self the card aims at an enemy, and an assembly buff is refused there before the
    // card is played.
    EXPECT_FALSE(bench.Play(bench.GiveNew("ApplyBuff", "'buff': 'Buffs/义体/装配_手部'")));
    EXPECT_EQ(bench.Deck().LastPlayRejection(), "义体只有玩家能装配：目标是敌人。");

    // A card with no buff is still playable; it does nothing and logs an error. The Ability
    // mechanic refuses the play in the same situation.
    EXPECT_TRUE(bench.Play(bench.GiveNew("ApplyBuff", "'displayName': '白纸'")));
    EXPECT_THAT(bench.log.Errors(),
                ElementsAre("[ApplyBuffCardData] 卡牌「白纸」没有配置 Buff 资产，打出后不会发生任何事。"));
}

TEST(AbilityCards, StackUnlessTheirBuffDoesNot) {
    CardBench bench;
    bench.SetEnergy(9);
    const std::string armour = "'abilityBuff': 'Buffs/能力/应激护甲', 'stacks': 4, 'upgradedStacks': 6";
    bench.Play(bench.GiveNew("Ability", armour));
    bench.Play(bench.GiveNew("Ability", armour, true));
    // The plain copy gives 4 and the upgraded one 6, and both land on the same buff.
    EXPECT_EQ(bench.PlayerStacks("能力/应激护甲"), 10);

    EXPECT_TRUE(bench.Play(bench.GiveNew("Ability", "'abilityBuff': 'Buffs/内卷'")));
    // The second copy is rejected because this buff does not stack.
    EXPECT_FALSE(bench.Play(bench.GiveNew("Ability", "'abilityBuff': 'Buffs/内卷'")));
    EXPECT_EQ(bench.Deck().LastPlayRejection(), "这张能力牌已经生效了（同名能力不叠加）。");
    EXPECT_FALSE(bench.Play(bench.GiveNew("Ability")));
    EXPECT_EQ(bench.Deck().LastPlayRejection(), "这张能力牌还没配能力 buff 资产（先跑一次生成卡牌资产）。");
}

TEST(AbilityCards, LiberateBeforeTheAbilityCanReact) {
    // Both s entries become L2, while O1, the empty slot and L1 stay as they were. The shield of 0
    // shows the order: had the ability been applied first, it could have answered the liberations
    // made by its own card.
    ExpectPlays(
        {{.mechanic = "Ability",
          .fields = "'abilityBuff': 'Buffs/能力/应激护甲', 'liberateAllOnPlay': true, 'liberationByPart': $解放",
          .parts = "s O1 - L1 s",
          .expect = {.shield = 0, .parts = "L2 O1 - L1 L2"}}});
}

TEST(EnergyCards, GiveMoreWithALiberatedHeart) {
    ExpectPlays({
        {.mechanic = "ExhaustEnergy", .expect = {.energy = 1}},
        {.mechanic = "ExhaustEnergy", .parts = "- - - - - L2", .expect = {.energy = 2}},
    });
}

TEST(HandCardCards, ExhaustTheChosenCardForBlockOrItsCost) {
    CardBench bench;
    const std::string onHand = "'targeting': 'HandCard', 'cost': 0";
    const Card guard = bench.GiveNew("BlockExhaustHandCard", onHand);
    // With no hand card chosen yet, the card must explain why it cannot be played.
    EXPECT_EQ(guard->WhyNotPlayable(bench.Asking(guard)), "需要先选一张要消耗的手牌。");
    bench.Play(guard, {.handCard = bench.InHand("推诿")});
    EXPECT_EQ(bench.PlayerShield(), 7);

    const std::string fuel = "'cost': 2, 'upgradedCost': 0";
    const std::string furnace = onHand + ", 'upgradedDrawAfter': 2";
    const Card dear = bench.GiveNew("Attack", fuel);
    bench.Play(bench.GiveNew("HandCardEnergy", furnace), {.handCard = dear});
    // The furnace costs 0 and returns the 2 that the exhausted card would have cost: 3 + 2 = 5.
    EXPECT_EQ(bench.Energy(), 5);
    EXPECT_THAT(bench.Hand(), IsEmpty());

    // Upgraded, this card costs 0, so burning it leaves the energy at 5. The upgraded furnace then
    // draws 2 cards.
    const Card free = bench.GiveNew("Attack", fuel, true);
    bench.Play(bench.GiveNew("HandCardEnergy", furnace, true), {.handCard = free});
    EXPECT_EQ(bench.Energy(), 5);
    EXPECT_THAT(bench.Hand(), ElementsAre("敲键盘", "敲键盘"));
    // The three are the chosen cards: 推诿, dear and free.
    EXPECT_EQ(bench.Deck().ExhaustPileCount(), 3);
}

TEST(HandCardCards, WarnWhenTheChosenCardHasLeftTheHand) {
    CardBench bench;
    // The chosen card is created here and never enters the hand, so neither card can exhaust it.
    // Playing the definitions directly gets past the checks made on a normal play.
    const rules::CardPlayContext ctx({.caster = &bench.Player()->Owner(), .value = 7, .handCard = NewCard("敲键盘+")});
    bench.Define("BlockExhaustHandCard")->Play(ctx);
    bench.Define("HandCardEnergy", "'extraEnergy': 1, 'drawAfter': 1")->Play(ctx);

    EXPECT_EQ(bench.PlayerShield(), 7);
    // The block card still pays out its 7, but the energy card gives neither its extra energy nor
    // its draw, so the hand is unchanged.
    EXPECT_EQ(bench.Energy(), 3);
    EXPECT_THAT(bench.Hand(), ElementsAre("推诿"));
    EXPECT_EQ(bench.log.Count("那张手牌没能消耗掉：「敲键盘+」"), 2);
}

TEST(RetrieveCards, TakeTheChosenCardOnlyWhenTheyMayChoose) {
    for (const bool upgraded : {false, true}) {
        CardBench bench;
        // The discard pile must hold several cards, or a random retrieval of two could not be told
        // from a chosen one.
        bench.Deck().DrawCards(3);
        bench.Deck().DiscardHand();
        const Card wanted = bench.InDiscardPile("推诿");
        const Card card = bench.GiveNew("RetrieveCard", "'targeting': 'DiscardCard', 'count': 2", upgraded);
        EXPECT_EQ(card->CanSelectDiscardCard(bench.Asking(card), wanted), upgraded);

        bench.Play(card, {.discardCard = wanted});
        // Upgraded, the card brings back just the chosen card despite a count of 2. Otherwise it
        // ignores the choice and takes two at random.
        EXPECT_EQ(bench.Deck().HandCount(), upgraded ? 1 : 2);
        // Nothing is asserted about the plain card here, since its random picks may happen to
        // include the wanted one.
        EXPECT_TRUE(!upgraded || bench.Deck().IsInHand(wanted));
    }
}

TEST(RetrieveCards, FallBackToARandomCard) {
    CardBench bench;
    bench.Deck().DiscardHand();
    // The chosen card was never in the discard pile. Only the discarded 推诿 is there to fall back
    // on, so a count of 5 still yields one card.
    bench.Define("RetrieveCard", "'chooseCard': true, 'count': 5")
        ->Play(rules::CardPlayContext({.caster = &bench.Player()->Owner(), .discardCard = NewCard("敲键盘")}));
    EXPECT_THAT(bench.Hand(), ElementsAre("推诿"));
    EXPECT_TRUE(bench.log.Has("改为随机取回一张"));
}

}  // namespace
}  // namespace test
