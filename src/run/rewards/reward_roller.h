#pragma once

#include "run/rewards/reward_random.h"
#include "run/rewards/reward_roll.h"

namespace run {

/// Rolls what a won battle gives. It changes nothing but the streams it draws from, and a shortage in a pool only
/// shrinks the roll and leaves a note. The order of its draws is part of what a seed replays.
class RewardRoller {
public:
    static constexpr int NormalGoldMin = 8;
    static constexpr int NormalGoldMax = 12;
    static constexpr int EliteGoldMin = 28;
    static constexpr int EliteGoldMax = 32;
    static constexpr int BossGold = 80;
    static constexpr int UpgradePercent = 10;
    static constexpr int ElitePartPercent = 50;
    static constexpr int ElitePartCompensationGold = 30;
    static constexpr int BossPartCompensationGold = 50;
    static constexpr int RareChanceStep = 5;
    static constexpr int CardChoiceCount = 3;
    static constexpr int NormalCommonWeight = 70;
    static constexpr int EliteCommonWeight = 30;

    /// In percent; they add up to 100.
    struct Weights {
        int common;
        int uncommon;
        int rare;
    };

    /// The relic comes from `relicPool` as it stands: the caller filters it by the pool marks.
    static RewardRoll Roll(battle::RewardTier tier, const rules::CardRewardPool* pool, const RelicPool* relicPool,
                           const RelicList& ownedRelics, const PartList& assembledParts, int rareChancePercent,
                           IRewardRandom& rng);
    /// Only cards: `count` distinct ones of a rarity, topped up with lesser ones if `allowFallback`.
    static RewardRoll RollCardGroup(const rules::CardRewardPool* pool, rules::CardRarity rarity, int count,
                                    IRewardRandom& rng, bool allowFallback);

    static int RollGold(battle::RewardTier tier, IRewardRandom& rng);
    static rules::CardRarity RollRarity(battle::RewardTier tier, int rarePercent, IRewardRandom& rng);
    /// The rare chance takes its share from the commons first.
    static Weights RarityWeights(battle::RewardTier tier, int rarePercent);
    static int ClampPercent(int value);

    /// The gold that gold-bonus relics raise.
    static int BonusableGold(const RewardRoll& roll);
    static std::string RarityNameOf(rules::CardRarity rarity);
};

}  // namespace run
