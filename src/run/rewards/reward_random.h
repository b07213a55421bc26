#pragma once

#include "run/random/random_purpose.h"

namespace run {

BASE_ENUM(RewardRandomKind, Card, Relic, Part, Shop);

/// Every draw that a reward or a shop's stock needs.
class IRewardRandom {
public:
    virtual ~IRewardRandom() = default;

    virtual int Range(RewardRandomKind kind, int minInclusive, int maxExclusive) = 0;
    virtual bool Chance(RewardRandomKind kind, int percent) = 0;
    virtual int PickIndex(RewardRandomKind kind, int count) = 0;
};

/// Draws from the run's streams.
class RngRewardRandom final : public IRewardRandom {
public:
    static RngRewardRandom& Instance();
    static RandomPurpose PurposeOf(RewardRandomKind kind);

    int Range(RewardRandomKind kind, int minInclusive, int maxExclusive) override;
    bool Chance(RewardRandomKind kind, int percent) override;
    int PickIndex(RewardRandomKind kind, int count) override;
};

}  // namespace run
