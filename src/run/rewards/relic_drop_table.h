#pragma once

#include <string>

#include "run/fwd.h"

namespace run {

class IRewardRandom;

/// The relics of a pool that may come up now, and why there may be none. At most one of the flags is set.
struct RelicDropCandidates {
    RelicList items;
    /// For each item, its index among the droppable relics, by which the pool's marks know it.
    std::vector<int> indexInDroppable;
    int droppableCount = 0;
    bool poolEmpty = false;
    bool allOwned = false;
    /// Every relic the player lacks has appeared, so all are candidates again; giving one out clears the marks.
    bool resetHappened = false;

    bool HasCandidates() const { return !items.empty(); }
    std::string Describe() const;
};

struct RelicPick {
    /// Null when there is nothing to give.
    const rules::RelicData* relic = nullptr;
    /// For the caller's log.
    std::string note;
    /// The pool began a new cycle with this pick.
    bool resetHappened = false;
};

/// Chooses relics that the player lacks and that have not yet appeared in this run. Marks are kept by pool, so always
/// pass the authored pool, never a runtime copy.
class RelicDropTable {
public:
    /// The pool's relics without boss relics, the error relic and repeats.
    static RelicList CollectDroppable(const RelicPool* pool);
    static RelicDropCandidates Collect(const RelicPool* pool, const RelicList& owned,
                                       const RelicList& alsoExclude = {});
    /// Marks a candidate as appeared; true when that completed the pool's cycle.
    static bool MarkPicked(const RelicPool* pool, const RelicDropCandidates& candidates,
                           const rules::RelicData* picked);

    /// Picks and marks. A player who owns everything gets the pool's error relic.
    static RelicPick PickForDrop(const RelicPool* pool, const RelicList& owned, IRewardRandom& rng);
    /// Picks and marks. The error relic is never sold.
    static RelicPick PickForShop(const RelicPool* pool, const RelicList& owned, const RelicList& alreadyStocked,
                                 IRewardRandom& rng);
};

}  // namespace run
