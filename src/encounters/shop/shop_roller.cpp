/*
 * Fills a shop with priced offers, drawing from the one random source that the caller passes in.
 * Roll goes through the card tiers, then the relics, then the part, and each step appends to the
 * same stock. The free card choices follow the same tiers but make no price draws. Draws are used
 * up in sequence, so reordering the steps changes what a given random sequence produces.
 */
#include "encounters/shop/shop_roller.h"

#include <array>

#include "base/log.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cyber/cyber_part_info.h"
#include "run/rewards/boss_relic_rules.h"
#include "run/rewards/relic_drop_table.h"
#include "run/state/run_state.h"

namespace encounters {
namespace {

using rules::CardRarity;
using run::RunState;

struct CardTier {
    CardRarity rarity;
    int count;
    int basePrice;
};

constexpr std::array<CardTier, 3> CardTiers{{
    {CardRarity::Common, ShopRoller::CommonCardCount, ShopRoller::CommonPrice},
    {CardRarity::Uncommon, ShopRoller::UncommonCardCount, ShopRoller::UncommonPrice},
    {CardRarity::Rare, ShopRoller::RareCardCount, ShopRoller::RarePrice},
}};

/// Hands each card to `take` before the next is picked, so that `take` may draw as well.
template <class Take>
void PickDifferentCards(const rules::CardRewardPool* pool, CardRarity rarity, int count, run::IRewardRandom& rng,
                        Take take) {
    if (!pool) return;
    run::CardList taken;
    // Ends early once the tier has no card outside `taken`, which starts empty on each call and so
    // prevents repeats within one call only.
    while (base::Count(taken) < count) {
        const rules::CardData* card = ShopRoller::PickUnused(pool->OfTier(rarity), taken, rng);
        if (!card) return;
        taken.push_back(card);
        take(card);
    }
}

}  // namespace

ShopStock ShopRoller::Roll(const rules::CardRewardPool* cardPool, const run::RelicPool* relicPool,
                           run::IRewardRandom& rng) {
    ShopStock items;
    for (const CardTier& tier : CardTiers) RollCards(items, cardPool, tier.rarity, tier.count, tier.basePrice, rng);
    RollRelics(items, relicPool, rng);
    RollPart(items, rng);
    return items;
}

// A base of 50 gives a spread of 5 and asks for the range 45 to 56, the upper bound being one past
// the highest price. A base of 1 would round to a spread of 0, which is raised to 1; the range
// then starts at 0, and the outer max lifts that to 1. A base of zero or less costs nothing and
// draws nothing.
int ShopRoller::RollPrice(int basePrice, run::IRewardRandom& rng) {
    if (basePrice <= 0) return 0;
    const int spread = std::max(1, base::RoundToInt(static_cast<float>(basePrice) * FloatPercent));
    // Saturates because a base near the largest int would overflow here.
    const int beyondHighest = base::SaturatingAdd(basePrice, spread + 1);
    return std::max(1, rng.Range(run::RewardRandomKind::Shop, basePrice - spread, beyondHighest));
}

void ShopRoller::RollCards(ShopStock& items, const rules::CardRewardPool* pool, CardRarity rarity, int count,
                           int basePrice, run::IRewardRandom& rng) {
    PickDifferentCards(pool, rarity, count, rng,
                       [&](const rules::CardData* card) { items.emplace_back(card, RollPrice(basePrice, rng)); });
}

void ShopRoller::RollRelics(ShopStock& items, const run::RelicPool* pool, run::IRewardRandom& rng) {
    if (!pool) {
        base::LogWarning("[商店] 没接遗物池 —— 这次不会卖任何遗物。请给商店接上一个遗物池资产，并在里面填好遗物。");
        return;
    }
    run::RelicList stocked;
    while (base::Count(stocked) < RelicCount) {
        const run::RelicPick pick = run::RelicDropTable::PickForShop(pool, RunState::OwnedRelics(), stocked, rng);
        // An empty pick ends the section but keeps what is already stocked; only a shop left
        // without a single relic logs a warning.
        if (!pick.relic) {
            if (stocked.empty()) base::LogWarning("[商店] 这次一个遗物都不卖：{}。", pick.note);
            return;
        }
        if (pick.resetHappened) {
            base::LogInfo("[商店] 遗物池的可用遗物已经全部出现过 → 标记已重置，重新开始一轮（{}）。", pick.note);
        }
        stocked.push_back(pick.relic);
        items.emplace_back(pick.relic, RollPrice(RelicPrice, rng));
    }
}

void ShopRoller::RollPart(ShopStock& items, run::IRewardRandom& rng) {
    if (run::BossRelicRules::PartConversionGold(RunState::OwnedRelics()) > 0) return;
    run::PartList missing;
    for (const rules::CyberPart part : rules::CyberPartInfo::All) {
        if (!RunState::HasAssembly(part)) missing.push_back(part);
    }
    // Must stay ahead of PickOne, whose `at` has no valid index in an empty list.
    if (missing.empty()) return;
    const rules::CyberPart part = PickOne(missing, rng);
    items.emplace_back(part, RollPrice(PartPrice, rng));
}

run::CardList ShopRoller::RollFreeCardChoices(const rules::CardRewardPool* pool, run::IRewardRandom& rng) {
    run::CardList choices;
    for (const CardTier& tier : CardTiers) CollectFreeCards(choices, pool, tier.rarity, tier.count, rng);
    return choices;
}

void ShopRoller::CollectFreeCards(run::CardList& into, const rules::CardRewardPool* pool, CardRarity rarity, int count,
                                  run::IRewardRandom& rng) {
    PickDifferentCards(pool, rarity, count, rng, [&](const rules::CardData* card) { into.push_back(card); });
}

}  // namespace encounters
