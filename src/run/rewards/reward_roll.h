#pragma once

#include <string>

#include "run/fwd.h"

namespace run {

/// What a reward holds. It only describes: whoever rolled it pays, grants and stores the new rare chance.
struct RewardRoll {
    battle::RewardTier tier{};
    /// All the gold to pay.
    int gold = 0;
    /// The share of `gold` that stands in for a cyber part by a boss relic's rule; gold bonuses do not raise it.
    int goldWithoutBonus = 0;
    /// Distinct, in the order drawn; fewer than asked for when the pool runs short.
    CardList cards;
    /// For each card, whether it comes upgraded.
    std::vector<bool> upgraded;
    const rules::RelicData* relic = nullptr;
    /// Meaningful only with `hasPart`.
    rules::CyberPart part{};
    bool hasPart = false;
    /// A part was due, and gold came instead.
    bool partCompensatedByGold = false;
    bool containsRare = false;
    int rareChanceBefore = 0;
    int rareChanceAfter = 0;
    /// Tells designers of shortages; for the caller's log.
    std::string note;

    bool HasCards() const { return !cards.empty(); }
    /// False for an index out of range.
    bool IsUpgraded(int index) const;
    std::string Describe() const;
};

}  // namespace run
