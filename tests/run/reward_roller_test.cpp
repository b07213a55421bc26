/*
 * Checks what RewardRoller hands out after a battle: cards, gold, a relic, a part and the next
 * rare chance. The fixture holds the inputs of a roll, and its card pool is empty until a test
 * stocks it. One test measures rates with the seeded random source over many seeds, while the
 * others use a source with fixed answers, so that one exact result can be expected. Tests change
 * the owned relics or assembled parts before rolling, because the roll is given those lists as
 * they then stand.
 */
#include "run/rewards/reward_roller.h"

#include <set>

#include "base/text.h"
#include "battle/enemies/monster_pool.h"
#include "rules/cards/card_data.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cyber/cyber_part_info.h"
#include "run_fixture.h"

namespace run {
namespace {

using enum battle::RewardTier;
using enum rules::CardRarity;
using testing::ElementsAre;

/// Answers the lowest number and "yes" to everything, and notes what it was asked.
struct DrawRecorder final : IRewardRandom {
    std::vector<std::string> asked;

    // The upper bound is exclusive: a request for 28..33 can give 32 at most, and here gives 28.
    int Range(RewardRandomKind kind, int minInclusive, int maxExclusive) override {
        asked.push_back(base::Format("{} {}..{}", kind, minInclusive, maxExclusive));
        return minInclusive;
    }
    // Says yes even at 0%, so with this source an elite's 50% part is granted and its three cards
    // are upgraded.
    bool Chance(RewardRandomKind kind, int percent) override {
        asked.push_back(base::Format("{} {}%", kind, percent));
        return true;
    }
    int PickIndex(RewardRandomKind kind, int count) override {
        asked.push_back(base::Format("{} of {}", kind, count));
        return 0;
    }
};

class Rewards : public RunFixture {
protected:
    // Ids join the rarity and an index, as in Rare0, which is the form Describe prints.
    static CardList Cards(rules::CardRarity rarity, int count) {
        CardList cards;
        for (int i = 0; i < count; ++i) {
            auto* card = Make<rules::StatusCardData>(base::Format("{}{}", rarity, i));
            card->rarity = rarity;
            cards.push_back(card);
        }
        return cards;
    }

    // Replaces the three lists, so a second call in one test drops the cards of the first.
    void Stock(int common, int uncommon, int rare) {
        pool->common = Cards(Common, common);
        pool->uncommon = Cards(Uncommon, uncommon);
        pool->rare = Cards(Rare, rare);
    }

    RewardRoll Roll(battle::RewardTier tier, int rareChance, IRewardRandom& rng) const {
        return RewardRoller::Roll(tier, pool, relics, owned, assembled, rareChance, rng);
    }

    rules::CardRewardPool* pool = Make<rules::CardRewardPool>("cards");
    // Must stay above relics: members are initialised in the order of declaration, and the pool
    // below takes owned[0].
    RelicList owned{Make("owned")};
    // Only the last entry can be offered, as the first is already owned and the second is a boss
    // relic.
    const RelicPool* relics = PoolOf({owned[0], BossRelic(rules::BossRelicId::欠款条), Make("new")});
    PartList assembled;
    DrawRecorder lowest;
};

TEST_F(Rewards, MeetTheirRangesAndRatesOverManySeeds) {
    struct Case {
        battle::RewardTier tier;
        int rareChance;
        std::set<int> gold;
        // Shares of common and rare among the cards, with uncommon as the remainder (0.7 for the
        // elite case), and the share of rolls that bring a part.
        double common, rare, part;
    };
    const std::set normalGold{8, 9, 10, 11, 12};
    const std::set eliteGold{28, 29, 30, 31, 32};
    constexpr int Seeds = 3000;
    // Five of each rarity can fill three places alone, so no fallback to another rarity distorts
    // the measured rates.
    Stock(5, 5, 5);

    for (const Case& expected : {Case{Normal, 0, normalGold, 0.7, 0, 0}, Case{Normal, 80, normalGold, 0, 0.8, 0},
                                 Case{Elite, 10, eliteGold, 0.2, 0.1, 0.5}, Case{Boss, 40, {80}, 0, 1, 1}}) {
        SCOPED_TRACE(base::Format("{} at {}%", expected.tier, expected.rareChance));
        std::set<int> gold;
        double commons = 0, rares = 0, upgrades = 0, parts = 0;
        for (int seed = 1; seed <= Seeds; ++seed) {
            Seed(seed);
            const RewardRoll roll = Roll(expected.tier, expected.rareChance, RngRewardRandom::Instance());
            const int rareCards = static_cast<int>(std::ranges::count(roll.cards, Rare, &rules::CardData::rarity));
            // A rare card among the three resets the chance to 0, and a roll without one adds 5,
            // so the elite case goes from 10 to 15. A boss roll leaves the chance at 40.
            const int pity = rareCards > 0 ? 0 : expected.rareChance + 5;
            // The set drops duplicates, so a size of 3 means that no card was offered twice.
            ASSERT_EQ(std::set(roll.cards.begin(), roll.cards.end()).size(), 3u);
            ASSERT_EQ(roll.rareChanceAfter, expected.tier == Boss ? expected.rareChance : pity);
            ASSERT_EQ(roll.relic, expected.tier == Elite ? relics->relics[2] : nullptr);
            gold.insert(roll.gold);
            commons += static_cast<int>(std::ranges::count(roll.cards, Common, &rules::CardData::rarity));
            rares += rareCards;
            upgrades += roll.IsUpgraded(0) + roll.IsUpgraded(1) + roll.IsUpgraded(2);
            parts += roll.hasPart;
        }
        EXPECT_EQ(gold, expected.gold);
        // There are 3 * 3000 = 9000 cards per case. For a rate of 0.7 the expected spread is about
        // 0.005, so 0.02 leaves room for chance yet catches a changed rate.
        EXPECT_NEAR(commons / (3 * Seeds), expected.common, 0.02);
        EXPECT_NEAR(rares / (3 * Seeds), expected.rare, 0.02);
        EXPECT_NEAR(upgrades / (3 * Seeds), 0.1, 0.015);
        EXPECT_NEAR(parts / Seeds, expected.part, 0.03);
    }
}

TEST_F(Rewards, AnEliteRollDrawsInAFixedOrder) {
    Stock(4, 3, 2);
    assembled = {rules::CyberPart::眼部};
    const RewardRoll roll = Roll(Elite, 100, lowest);
    // Gold comes first, then a rarity roll, a pick and an upgrade roll per card, then the relic
    // and the part. The two rare cards run out (of 2, of 1), so the third place picks from the 3
    // uncommon ones. With one of six parts assembled, the last pick is among 5. Moving a draw
    // would change what a seed produces.
    EXPECT_EQ(base::Join(lowest.asked, ", "),
              "Card 28..33, Card 0..100, Card of 2, Card 10%, Card 0..100, Card of 1, Card 10%, "
              "Card 0..100, Card of 3, Card 10%, Relic of 1, Part 50%, Part of 5");
    EXPECT_EQ(roll.Describe(),
              "等级=Elite　金币=28　候选=Rare0(已升级) / Rare1(已升级) / Uncommon0(已升级)　遗物=new　义体=皮肤　"
              "稀有率 100%→0%（出了稀有牌，归零）　指定稀有度档位取空 → 降级补了一张");
}

TEST_F(Rewards, AShortPoolShrinksTheOffer) {
    // Nothing is stocked yet, and a roll without cards leaves the rare chance as it was.
    const RewardRoll none = Roll(Normal, 96, lowest);
    EXPECT_EQ(none.note, "卡牌奖励池是空的");
    EXPECT_EQ(none.rareChanceAfter, 96);

    Stock(1, 1, 0);
    const RewardRoll two = Roll(Normal, 96, lowest);
    EXPECT_THAT(two.cards, ElementsAre(pool->common[0], pool->uncommon[0]));
    // 96 + 5 would be 101, so the chance is capped at 100.
    EXPECT_EQ(two.rareChanceAfter, 100);

    Stock(3, 3, 1);
    const RewardRoll boss = Roll(Boss, 0, lowest);
    // A boss offers its single rare card alone, although common and uncommon cards are in stock.
    EXPECT_EQ(boss.cards, pool->rare);
    EXPECT_THAT(boss.note, testing::StartsWith("Boss 的稀有档不足 3 张"));
}

TEST_F(Rewards, GoldStandsInForAPart) {
    assembled.assign(rules::CyberPartInfo::All.begin(), rules::CyberPartInfo::All.end());
    // With the full set assembled, the part turns into 30 extra gold: 28 + 30.
    EXPECT_EQ(Roll(Elite, 0, lowest).gold, 58);
    // For a boss the extra is 50, and it counts as bonusable: 80 + 50.
    EXPECT_EQ(RewardRoller::BonusableGold(Roll(Boss, 0, lowest)), 130);

    assembled.clear();
    owned.push_back(BossRelic(rules::BossRelicId::完整义体装置));
    // This relic turns the part into 150 gold even with no part assembled. That sum is left out of
    // the bonusable gold: 230 - 150 = 80.
    const RewardRoll converted = Roll(Boss, 0, lowest);
    EXPECT_EQ(converted.gold, 230);
    EXPECT_EQ(RewardRoller::BonusableGold(converted), 80);
    EXPECT_FALSE(converted.hasPart);
    EXPECT_TRUE(converted.partCompensatedByGold);
}

TEST_F(Rewards, ACardGroupLeavesItsRarityOnlyWhenAllowed) {
    Stock(1, 0, 1);
    EXPECT_EQ(RewardRoller::RollCardGroup(pool, Rare, 2, lowest, false).note,
              "稀有档不足 2 张 → 这次只发 1 张（不跨稀有度兜底）");

    // With no uncommon card in stock, the fallback goes on to the common one. Two cards are then
    // the whole stock, so the note reports both the fallback and the shortfall.
    const RewardRoll toppedUp = RewardRoller::RollCardGroup(pool, Rare, 3, lowest, true);
    EXPECT_THAT(toppedUp.cards, ElementsAre(pool->rare[0], pool->common[0]));
    EXPECT_EQ(toppedUp.note, "指定稀有度的档位取空 → 降级补了一张；稀有档不足 3 张 → 这次只发 2 张（降级也没有牌了）");
}

}  // namespace
}  // namespace run
