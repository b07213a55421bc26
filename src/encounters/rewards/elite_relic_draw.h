#pragma once

#include <string>

#include "run/rewards/relic_drop_table.h"

namespace encounters {

/// The relic of one elite reward: what it may be, before the roll, and its mark in the pool afterwards.
class EliteRelicDraw {
public:
    /// `pool` is the authored one, and may be null.
    explicit EliteRelicDraw(const run::RelicPool* pool);

    /// The relics to roll among; empty when nothing can drop.
    const run::RelicList& Choices() const { return _choices; }
    /// Marks the rolled relic as appeared, whether or not the player takes it, and answers what there is to log.
    std::string Settle(const rules::RelicData* rolled) const;

private:
    const run::RelicPool* _pool;
    run::RelicDropCandidates _candidates;
    run::RelicList _choices;
    std::string _note;
};

}  // namespace encounters
