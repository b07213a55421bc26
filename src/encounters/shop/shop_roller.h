#pragma once

#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "encounters/shop/shop_item.h"
#include "run/rewards/reward_random.h"

namespace encounters {

/// Draws a shop's stock. Each offer draws its pick and then its price. Any pool may be null, and a section that cannot
/// be filled stays short.
class ShopRoller {
public:
    static constexpr int CommonPrice = 50;
    static constexpr int UncommonPrice = 80;
    static constexpr int RarePrice = 120;
    static constexpr int RelicPrice = 250;
    static constexpr int PartPrice = 200;
    /// How far a price strays from its base, as a fraction of it.
    static constexpr float FloatPercent = 0.1f;
    static constexpr int CommonCardCount = 2;
    static constexpr int UncommonCardCount = 2;
    static constexpr int RareCardCount = 1;
    static constexpr int RelicCount = 3;

    /// The cards by rising rarity, then the relics, then the part.
    static ShopStock Roll(const rules::CardRewardPool* cardPool, const run::RelicPool* relicPool,
                          run::IRewardRandom& rng);
    static int RollPrice(int basePrice, run::IRewardRandom& rng);

    static void RollCards(ShopStock& items, const rules::CardRewardPool* pool, rules::CardRarity rarity, int count,
                          int basePrice, run::IRewardRandom& rng);
    /// The relics count as having appeared, for battle rewards too, whether or not they are bought.
    static void RollRelics(ShopStock& items, const run::RelicPool* pool, run::IRewardRandom& rng);
    static void RollPart(ShopStock& items, run::IRewardRandom& rng);

    /// The coupon's candidates, in the same mix of rarities as the stock.
    static run::CardList RollFreeCardChoices(const rules::CardRewardPool* pool, run::IRewardRandom& rng);
    static void CollectFreeCards(run::CardList& into, const rules::CardRewardPool* pool, rules::CardRarity rarity,
                                 int count, run::IRewardRandom& rng);

    /// Null when nothing is left. An entry that is listed twice is twice as likely.
    template <class T>
    static const T* PickUnused(const std::vector<const T*>& list, const std::vector<const T*>& taken,
                               run::IRewardRandom& rng) {
        std::vector<const T*> candidates;
        for (const T* entry : list) {
            if (entry && !base::Contains(taken, entry)) candidates.push_back(entry);
        }
        return candidates.empty() ? nullptr : PickOne(candidates, rng);
    }

private:
    template <class T>
    static T PickOne(const std::vector<T>& candidates, run::IRewardRandom& rng) {
        return candidates.at(static_cast<size_t>(rng.PickIndex(run::RewardRandomKind::Shop, base::Count(candidates))));
    }
};

}  // namespace encounters
