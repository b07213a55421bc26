#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "run/asset_lookup.h"
#include "run/fwd.h"

namespace engine {
class FieldVisitor;
}

namespace run {

/// The saved marks of one pool.
struct PoolMarkSnapshot {
    std::string poolId;
    std::vector<int> markedIndices;

    void VisitFields(engine::FieldVisitor& visit);
    bool operator==(const PoolMarkSnapshot&) const = default;
};

using MonsterPoolMarkSnapshot = PoolMarkSnapshot;
using RelicPoolMarkSnapshot = PoolMarkSnapshot;

/// Remembers which entries of each pool have come up in this run, so that none repeats before all have.
/// Pools are told apart by identity, and entries by their index in a list of `poolCount`.
template <class Pool>
class PoolProgress {
public:
    bool IsMarked(const Pool* pool, int index) const;
    int MarkedCount(const Pool* pool, int poolCount) const;
    /// Ascending.
    std::vector<int> CollectUnmarked(const Pool* pool, int poolCount) const;
    /// True when this was the last unmarked entry: the pool's marks are then cleared for a new cycle.
    bool Mark(const Pool* pool, int index, int poolCount);
    void ResetPool(const Pool* pool);
    /// Calls `visit(pool, index)` for every mark of every pool, pools in the order of first use, indices ascending.
    /// Stale indices from a longer pool are passed on too.
    void ForEachMark(const std::function<void(const Pool&, int)>& visit) const;
    void ResetAll() { _pools.clear(); }

    /// The pools that have marks and an id, sorted by id.
    std::vector<PoolMarkSnapshot> Export(const std::function<std::string(const Pool&)>& poolIdOf) const;
    /// Replaces all marks; answers how many entries could not be placed.
    int Import(const std::vector<PoolMarkSnapshot>& snapshot, const AssetLookup<Pool>& poolOf);

    std::string Describe(const Pool* pool, int poolCount) const;

protected:
    /// The words around the count in `Describe`.
    PoolProgress(std::string_view title, std::string_view verb) : _title(title), _verb(verb) {}

private:
    struct PoolState {
        const Pool* pool;
        std::set<int> marked;
    };

    std::vector<int> IndicesWhere(bool marked, const Pool* pool, int poolCount) const;
    std::set<int>& MarksOf(const Pool* pool);

    std::string_view _title;
    std::string_view _verb;
    /// In the order of first use, so that no address decides the order of a save.
    std::vector<PoolState> _pools;
};

/// The monster groups fought in this run.
class MonsterPoolProgress final : public PoolProgress<battle::MonsterPool> {
public:
    static MonsterPoolProgress& Current();
    static void BeginRun();

private:
    MonsterPoolProgress();
};

/// The relics that have appeared in this run, by their index among a pool's droppable relics.
class RelicPoolProgress final : public PoolProgress<RelicPool> {
public:
    static RelicPoolProgress& Current();
    /// Forgets the offered boss relics too.
    static void BeginRun();

private:
    RelicPoolProgress();
};

}  // namespace run
