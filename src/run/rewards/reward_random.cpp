/*
 * Maps each kind of reward draw to a random purpose and forwards the draw to `RngSource`. The
 * instance holds no state of its own.
 */
#include "run/rewards/reward_random.h"

#include "run/random/rng_source.h"

namespace run {

RngRewardRandom& RngRewardRandom::Instance() {
    static RngRewardRandom instance;
    return instance;
}

// `Card` takes the default branch. Changing a pairing moves draws to another purpose, and so
// changes what a given seed yields.
RandomPurpose RngRewardRandom::PurposeOf(RewardRandomKind kind) {
    switch (kind) {
        case RewardRandomKind::Relic: return RandomPurpose::RelicReward;
        case RewardRandomKind::Part: return RandomPurpose::ProstheticReward;
        case RewardRandomKind::Shop: return RandomPurpose::ShopStock;
        default: return RandomPurpose::CardReward;
    }
}

int RngRewardRandom::Range(RewardRandomKind kind, int minInclusive, int maxExclusive) {
    return RngSource::Range(PurposeOf(kind), minInclusive, maxExclusive);
}

bool RngRewardRandom::Chance(RewardRandomKind kind, int percent) {
    // The source takes a fraction, so 10 percent is passed as 0.1.
    return RngSource::Chance(PurposeOf(kind), static_cast<float>(percent) / 100.0f);
}

int RngRewardRandom::PickIndex(RewardRandomKind kind, int count) {
    return RngSource::PickIndex(PurposeOf(kind), count);
}

}  // namespace run
