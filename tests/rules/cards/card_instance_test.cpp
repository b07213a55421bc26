/*
 * Tests cards from their definition to their effect: fallbacks for blank or absent data, upgrades
 * and cost marks on single copies, lists with gaps, and what relics hear about hits. CardData
 * holds the shared values, while a CardInstance is one copy with its own upgrade state. Most cards
 * here are built from short JSON pieces through CardBench, which lets a test set only the values
 * it needs. Null cards, casters and targets are passed on purpose, because the code must get
 * through them without errors.
 */
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "rules/cards/card_definition.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cards/card_table.h"
#include "rules/cards/card_upgrades.h"
#include "rules/cards/deck_config.h"
#include "rules/relics/relic_data.h"

namespace test {
namespace {

using namespace rules;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CardDefinitions, BlankTextsFallBack) {
    CardBench bench;
    // The id is a single full-width space, which must count as blank just like the ordinary spaces
    // in the upgraded text. The name then comes from the asset, and the upgraded card shows the
    // normal description.
    const CardData* card = bench.Define("Attack", "'id': '　', 'description': '甲', 'upgradedDescription': '  '");
    EXPECT_EQ(card->Id(), "试验牌1");
    EXPECT_EQ(card->DescriptionFor(true), "甲");
    EXPECT_FALSE(card->HasOwnUpgradedText());
    EXPECT_FALSE(CardInstance(card, true).ShowsOwnUpgradedText());
    EXPECT_EQ(card->ToString(), "试验牌1(1费, Attack, SingleEnemy, 值 6)");
    EXPECT_EQ(bench.Define("Status", "'id': 'junk'")->DisplayName(), "junk");
    EXPECT_EQ(CardDefinition(card, -3).ToString(), "试验牌1(0费)");
    // Without data the given cost is dropped, too.
    EXPECT_EQ(CardDefinition(nullptr, 2).Cost, 0);
}

TEST(CardInstances, AnEmptyCardIsHarmless) {
    const CardInstance empty(nullptr);
    const CardPlayContext nobody({});
    empty.Play(nobody);
    EXPECT_EQ(empty.ToString(), "(空牌)(0费)");
    EXPECT_EQ(empty.Kind(), CardKind::Skill);
    EXPECT_EQ(empty.Targeting(), TargetMode::Self);
    EXPECT_EQ(empty.ResolveCost(nobody), 0);
    // One hit and not zero: an empty card keeps the neutral value.
    EXPECT_EQ(empty.ResolveHitCount(nobody), 1);
    EXPECT_EQ(empty.WhyNotPlayable(nobody), "");
}

TEST(CardInstances, ATemporaryUpgradeCountsForEveryRuleUntilItIsCleared) {
    CardBench bench;
    const Card card = bench.GiveNew("Attack",
                                    "'cost': 2, 'upgradedCost': 0, 'exhaust': true, 'upgradedExhaust': true, "
                                    "'upgradedRetain': true, 'upgradedInnate': true");
    EXPECT_TRUE(TempCardUpgrades::Mark(card));
    EXPECT_FALSE(TempCardUpgrades::Mark(card));
    EXPECT_FALSE(TempCardUpgrades::Mark(nullptr));
    EXPECT_EQ(card->ToString(), "试验牌1+(0费)");
    // upgradedExhaust takes the exhaust away: the card has it before the upgrade and loses it with
    // the upgrade, while the other two flags add their rule.
    EXPECT_TRUE(!card->Exhaust() && card->IsRetained() && card->IsInnate());
    EXPECT_FALSE(card->PermanentUpgrade());
    EXPECT_FALSE(CardUpgradeState::IsPermanentlyUpgraded(card));
    // The mark sits on this copy, so a new card from the same data is not upgraded.
    EXPECT_FALSE(MakeCard(card->Data())->IsUpgraded());

    EXPECT_EQ(TempCardUpgrades::Clear(), 1);
    EXPECT_EQ(card->ToString(), "试验牌1(2费)");
    EXPECT_TRUE(card->Exhaust() && !card->IsRetained() && !card->IsInnate());
    card->SetIsUpgraded(true);
    EXPECT_TRUE(CardUpgradeState::IsPermanentlyUpgraded(card));
}

TEST(CardInstances, CostMarksFollowTheCardsOwnRuleAndNeverMakeItNegative) {
    CardBench bench("L2");
    const Card card = bench.GiveNew("ConditionalCostAttack", "'cost': 3, 'costWhenMet': 1");
    bench.Player()->Buffs()->MarkCardCost(card, LoadBuff("力量"), 1);
    // The card's own rule gives 1 because its condition is met, and the mark is added to that
    // result: 1+1 = 2, not 3+1.
    EXPECT_EQ(bench.Deck().GetCurrentCost(card), 2);
    bench.Player()->Buffs()->MarkCardCost(card, LoadBuff("敏捷"), -9);
    // The sum would be 1+1-9 = -7; the cost stops at 0.
    EXPECT_EQ(bench.Deck().GetCurrentCost(card), 0);
}

TEST(CardLists, GapsAreNeitherBuiltNorCounted) {
    TestCore core;
    const CardData* card = LoadCard("敲键盘");
    DeckConfig deck;
    deck.cards = {card, nullptr, card};
    const CardList cards = deck.BuildInstances();
    ASSERT_EQ(cards.size(), 2u);
    // Listing a card twice must give two separate copies, since upgrades and cost marks belong to
    // a copy.
    EXPECT_NE(cards[0], cards[1]);

    CardRewardPool pool;
    pool.common = {nullptr};
    // A list that holds nothing but null counts as empty.
    EXPECT_TRUE(pool.IsEmpty());
    pool.rare = {card, nullptr};
    EXPECT_EQ(pool.CountOfTier(CardRarity::Rare), 1);
    EXPECT_THAT(pool.OfTier(CardRarity::Basic), IsEmpty());
}

TEST(CardLists, EveryShippedCardLoadsAndEveryEffectSurvivesAnEmptyContext) {
    TestCore core;
    const auto cards = engine::Assets::LoadAll<CardData>("Cards");
    EXPECT_EQ(cards.size(), engine::Assets::List("Cards", ".json").size());
    // There is no caster and the only target is null, but value and part are set, so effects get
    // past a check for those and meet the missing units.
    const CardPlayContext nobody({.targets = {nullptr}, .value = 5, .part = CyberPart::手部});
    for (const CardData* card : cards) {
        card->WhyNotPlayable(nobody);
        card->ResolveValue(1, nobody);
        card->Play(nobody);
    }
    EXPECT_THAT(core.log.Errors(), IsEmpty());
}

/// Notes the hits it is told of.
class HitCounter final : public RelicData {
public:
    // The hook is const, so the list has to be mutable.
    mutable std::vector<int> hits;
    void OnPlayerDamageDealt(Unit, Unit, int hitCount) const override { hits.push_back(hitCount); }
};

TEST(CardPlayContext, RelicsHearOnlyOfTheHitsThatLanded) {
    TestBattle battle;
    auto* counter = engine::Assets::Create<HitCounter>("计数器");
    battle.Start({Enemy().Health(10), Enemy()}, {.relics = {counter}});
    const CardPlayContext ctx({.caster = &battle.Player()->Owner(), .hitCount = 3});
    const CardPlayContext::Unit weak = &battle.EnemyAt(0)->Owner();
    const CardPlayContext::Unit strong = &battle.EnemyAt(1)->Owner();

    ctx.DealDamageTo(weak, 6);
    // The first call lands only 2 of its 3 hits, since 10 health is used up after two hits of 6.
    // This enemy is now dead, and of the two further calls on it just one is reported, with 0.
    ctx.DealDamageTo(weak, 6);
    ctx.DealDamageOnce(weak, 6);
    ctx.DealDamageOnce(strong, 6);
    // A negative amount must not heal: the strong enemy ends at 100-6 = 94. This call and the
    // next, whose target is no unit, add a single report of 0 between them.
    ctx.DealDamageOnce(strong, -1);
    ctx.DealDamageTo(engine::Node::Create("不是单位"), 6);

    EXPECT_THAT(counter->hits, ElementsAre(2, 0, 1, 0));
    EXPECT_EQ(battle.EnemyHealth(1), 94);
}

}  // namespace
}  // namespace test
