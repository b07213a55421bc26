/*
 * Checks which relics may drop, be sold or be offered as Boss relics, and how owned Boss relics
 * alter the rules. A scripted random source replaces chance, so each pick follows from the
 * candidate list and a chosen index. RelicDropTable filters the pool, leaves out what is owned or
 * marked, picks, and marks the result in RelicPoolProgress. Successive picks therefore depend on
 * each other.
 */
#include "run/marks/pool_progress.h"
#include "run/rewards/boss_relic_rules.h"
#include "run/rewards/relic_drop_table.h"
#include "run/rewards/reward_random.h"
#include "run_fixture.h"

namespace run {
namespace {

using enum rules::BossRelicId;
using testing::ElementsAre;
using testing::IsEmpty;

/// Always picks the same index, whether or not there is one.
struct AlwaysPicks final : IRewardRandom, IBossRelicRandom {
    // Tests change this between picks, also to values outside the candidate list.
    int index = 0;

    int Range(RewardRandomKind, int minInclusive, int) override { return minInclusive; }
    bool Chance(RewardRandomKind, int) override { return false; }
    int PickIndex(RewardRandomKind, int) override { return index; }
    int PickIndex(int) override { return index; }
};

class RelicDrops : public RunFixture {
protected:
    const rules::RelicData* a = Make("a");
    const rules::RelicData* b = Make("b");
    const rules::RelicData* c = Make("c");
    const rules::RelicData* error = Make<rules::RelicErrorData>("error");
    // Holds a null, a Boss relic, the error relic and a second a, which leaves a, b and c to drop.
    // The relics are declared first because members are initialised in that order.
    RelicPool* pool = PoolOf({a, nullptr, BossRelic(欠款条), b, error, a, c});
    AlwaysPicks rng;
};

TEST_F(RelicDrops, NothingRepeatsUntilAllThatThePlayerLacksHasAppeared) {
    EXPECT_THAT(RelicDropTable::CollectDroppable(pool), ElementsAre(a, b, c));
    // With a owned, index 0 points at b. That marks b, so the same index gives c next.
    EXPECT_EQ(RelicDropTable::PickForDrop(pool, {a}, rng).relic, b);
    const RelicPick second = RelicDropTable::PickForDrop(pool, {a}, rng);
    EXPECT_EQ(second.relic, c);
    EXPECT_FALSE(second.resetHappened);

    rng.index = 1;
    // Both b and c have appeared, so the two become candidates again and index 1 gives c.
    const RelicPick third = RelicDropTable::PickForDrop(pool, {a}, rng);
    EXPECT_EQ(third.relic, c);
    EXPECT_TRUE(third.resetHappened);
    EXPECT_EQ(third.note, "可掉 3 个、这次候选 2 个（可用遗物全部出现过 → 发出去时会重置标记，重新开始一轮）");
    // The old marks are gone and the new round starts with c, at index 2, already marked.
    EXPECT_THAT(RelicPoolProgress::Current().CollectUnmarked(pool, 3), ElementsAre(0, 1));
}

TEST_F(RelicDrops, TheErrorRelicDropsWhenAllIsOwnedButIsNeverSold) {
    EXPECT_EQ(RelicDropTable::PickForDrop(pool, {a, b, c}, rng).relic, nullptr);
    // The error relic must be set as the pool's fallback; being listed in the pool is not enough.
    pool->errorRelic = error;
    EXPECT_EQ(RelicDropTable::PickForDrop(pool, {a, b, c}, rng).relic, error);
    EXPECT_EQ(RelicDropTable::PickForShop(pool, {a, b, c}, {}, rng).relic, nullptr);
}

TEST_F(RelicDrops, AFailedPickSaysWhyAndMarksNothing) {
    EXPECT_EQ(RelicDropTable::PickForShop(nullptr, {}, {}, rng).note, "遗物池是空的（或里面只有 Boss 遗物）");
    // The player owns a, and b and c are excluded by the next list, so nothing is left to sell.
    EXPECT_EQ(RelicDropTable::PickForShop(pool, {a}, {b, c}, rng).note, "没有更多可卖的遗物（标记与已拥有都排除了）");
    // The candidates have indices 0 to 2, so these are the nearest values on either side.
    for (const int badIndex : {-1, 3}) {
        rng.index = badIndex;
        EXPECT_EQ(RelicDropTable::PickForDrop(pool, {}, rng).note, "随机下标越界（随机源返回了非法值）→ 这次不掉遗物");
    }
    EXPECT_EQ(RelicPoolProgress::Current().MarkedCount(pool, 3), 0);
}

TEST_F(RelicDrops, OnlyARuntimePoolCanBeRefilled) {
    pool->SetRuntimeContents({b});
    // The refusal leaves all 7 entries, including the null and the duplicate.
    EXPECT_EQ(pool->Count(), 7);
    EXPECT_TRUE(game.log.Has("已拒绝"));

    RelicPool* runtime = RelicPool::CreateRuntimePool();
    runtime->SetRuntimeContents({a});
    runtime->SetRuntimeContents({b});
    EXPECT_THAT(runtime->relics, ElementsAre(b));
}

TEST_F(RelicDrops, ABossOfferHoldsNothingOwnedOrShownBefore) {
    const RelicList bosses{BossRelic(欠款条), BossRelic(褪黑素), a, BossRelic(辞职信), nullptr, BossRelic(冷却剂)};
    RelicList offer;
    // An index far out of range falls back to the first remaining candidate, so the offers come in
    // list order.
    rng.index = 99;
    EXPECT_TRUE(BossRelicRules::TryPickCandidates(bosses, {}, {}, 3, rng, offer));
    EXPECT_THAT(offer, ElementsAre(bosses[0], bosses[1], bosses[3]));
    EXPECT_TRUE(BossRelicRules::TryPickCandidates(bosses, {bosses[0]}, {bosses[3]}, 3, rng, offer));
    // One relic is owned and another was shown before. The two that remain make a valid offer,
    // though three were asked for.
    EXPECT_THAT(offer, ElementsAre(bosses[1], bosses[5]));
    EXPECT_FALSE(BossRelicRules::TryPickCandidates(bosses, {}, bosses, 3, rng, offer));
    // A failed pick must also empty the list left over from the previous call.
    EXPECT_THAT(offer, IsEmpty());
}

TEST_F(RelicDrops, OwnedBossRelicsBendTheRules) {
    auto* flaggedOnly = Make("flagged");
    // The flag alone does not make a Boss relic, so the count below is 3 and not 4.
    flaggedOnly->bossRelic = true;
    const RelicList owned{BossRelic(欠款条), BossRelic(褪黑素), BossRelic(冷却剂), flaggedOnly, nullptr};
    EXPECT_EQ(BossRelicRules::CountOwnedBossRelics(owned), 3);
    EXPECT_EQ(BossRelicRules::EnergyCapBonus(owned), 2);
    EXPECT_EQ(BossRelicRules::AdjustOverheatTurns(owned, 5), 4);
    // The reduction by one never goes below a single turn.
    EXPECT_EQ(BossRelicRules::AdjustOverheatTurns(owned, 1), 1);

    std::string reason;
    EXPECT_TRUE(BossRelicRules::IsCampfireRestBlocked(owned, reason));
    EXPECT_EQ(reason, "「欠款条」：欠着钱，休息不了");
    // When rest is allowed, the reason from the call before must be cleared.
    EXPECT_FALSE(BossRelicRules::IsCampfireRestBlocked({}, reason));
    EXPECT_EQ(reason, "");
}

}  // namespace
}  // namespace run
