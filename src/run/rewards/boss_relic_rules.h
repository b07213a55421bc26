#pragma once

#include <string>

#include "run/fwd.h"

namespace run {

class IBossRelicRandom {
public:
    virtual ~IBossRelicRandom() = default;

    /// In [0, count).
    virtual int PickIndex(int count) = 0;
};

/// Draws from the run's stream for boss relic offers.
class BossRelicRng final : public IBossRelicRandom {
public:
    static BossRelicRng& Instance();

    int PickIndex(int count) override;
};

/// What the boss relics in a list, in practice the run's, do to the rules. Only a `BossRelicData` counts as one.
class BossRelicRules {
public:
    static bool OwnsId(const RelicList& relics, rules::BossRelicId id);
    static int CountOwnedBossRelics(const RelicList& relics);

    static int EnergyCapBonus(const RelicList& relics);
    static int ExtraDrawPerTurn(const RelicList& relics);
    /// 0 is no limit.
    static int ShuffleLimitPerTurn(const RelicList& relics);
    static int OverheatTurnsDelta(const RelicList& relics);
    /// Never below 1.
    static int AdjustOverheatTurns(const RelicList& relics, int turns);
    static bool GrantsAllCyberParts(const RelicList& relics);
    /// The gold paid in place of a cyber part; 0 when parts are given as they are.
    static int PartConversionGold(const RelicList& relics);
    /// `reason` is empty when resting is allowed.
    static bool IsCampfireRestBlocked(const RelicList& relics, std::string& reason);

    /// Replaces `into` with up to `wanted` relics of the pool that are flagged `bossRelic` and neither owned nor
    /// offered before. False when there is none.
    static bool TryPickCandidates(const RelicList& pool, const RelicList& owned, const RelicList& alreadyOffered,
                                  int wanted, IBossRelicRandom& rng, RelicList& into);
};

}  // namespace run
