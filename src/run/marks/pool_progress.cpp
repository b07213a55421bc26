/*
 * Records which indices of each pool have been used, and starts a pool over once all are marked.
 * Marks are found by the pool's address, and a pool gets its entry with its first mark. Counts and
 * lists go through IndicesWhere, which looks only below the count passed in, so marks left from a
 * longer pool do not show. Export replaces pools with ids for saving, and Import turns them back.
 * Two subclasses supply the wording, and each has one shared instance.
 */
#include "run/marks/pool_progress.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/enemies/monster_pool.h"
#include "engine/assets/field_visitor.h"
#include "run/marks/boss_relic_offers.h"
#include "run/rewards/relic_pool.h"

namespace run {

void PoolMarkSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("poolId", poolId);
    visit("markedIndices", markedIndices);
}

// Asking about a pool without an entry answers false and does not create one.
template <class Pool>
bool PoolProgress<Pool>::IsMarked(const Pool* pool, int index) const {
    const auto state = std::ranges::find(_pools, pool, &PoolState::pool);
    return state != _pools.end() && state->marked.contains(index);
}

template <class Pool>
int PoolProgress<Pool>::MarkedCount(const Pool* pool, int poolCount) const {
    return base::Count(IndicesWhere(true, pool, poolCount));
}

template <class Pool>
std::vector<int> PoolProgress<Pool>::CollectUnmarked(const Pool* pool, int poolCount) const {
    return IndicesWhere(false, pool, poolCount);
}

// Answers true when this mark completes the pool, which also clears its marks. With a count of 3
// and marks on 0 and 2, marking 1 empties the set, so all three are free again, the one just used
// included.
template <class Pool>
bool PoolProgress<Pool>::Mark(const Pool* pool, int index, int poolCount) {
    if (!pool || index < 0 || index >= poolCount) return false;
    std::set<int>& marked = MarksOf(pool);
    // A save may have brought marks from a time when the pool was longer.
    marked.erase(marked.lower_bound(poolCount), marked.end());
    marked.insert(index);
    // Comparing sizes is enough: negative indices never enter the set and those past the end were
    // just erased, so a set of poolCount marks holds every index.
    if (base::Count(marked) < poolCount) return false;
    marked.clear();
    return true;
}

template <class Pool>
void PoolProgress<Pool>::ResetPool(const Pool* pool) {
    std::erase_if(_pools, [pool](const PoolState& state) { return state.pool == pool; });
}

template <class Pool>
void PoolProgress<Pool>::ForEachMark(const std::function<void(const Pool&, int)>& visit) const {
    for (const auto& [pool, marked] : _pools) {
        for (const int index : marked) visit(*pool, index);
    }
}

template <class Pool>
std::vector<PoolMarkSnapshot> PoolProgress<Pool>::Export(
    const std::function<std::string(const Pool&)>& poolIdOf) const {
    std::vector<PoolMarkSnapshot> snapshot;
    if (!poolIdOf) return snapshot;
    for (const auto& [pool, marked] : _pools) {
        std::string id = poolIdOf(*pool);
        // Import could not resolve an empty id and would count an entry without marks as skipped,
        // so neither is written.
        if (!id.empty() && !marked.empty()) snapshot.push_back({std::move(id), {marked.begin(), marked.end()}});
    }
    // Sorting by id keeps the output from depending on which pool was marked first.
    std::ranges::stable_sort(snapshot, base::OrdinalLess{}, &PoolMarkSnapshot::poolId);
    return snapshot;
}

template <class Pool>
int PoolProgress<Pool>::Import(const std::vector<PoolMarkSnapshot>& snapshot, const AssetLookup<Pool>& poolOf) {
    ResetAll();
    int skipped = 0;
    for (const PoolMarkSnapshot& entry : snapshot) {
        const Pool* pool = Resolve(poolOf, entry.poolId);
        if (!pool || entry.markedIndices.empty()) {
            ++skipped;
            continue;
        }
        for (const int index : entry.markedIndices) {
            // No upper bound is checked, as the pool's length is not known here; Mark erases what
            // lies past the end. Entries that resolve to the same pool are merged.
            if (index >= 0) MarksOf(pool).insert(index);
        }
    }
    return skipped;
}

template <class Pool>
std::string PoolProgress<Pool>::Describe(const Pool* pool, int poolCount) const {
    if (!pool) return "（池为空引用）";
    std::vector<std::string> indices;
    for (const int index : IndicesWhere(true, pool, poolCount)) indices.push_back(std::to_string(index));
    const std::string head = base::Format("{}：{}/{} {}", _title, indices.size(), poolCount, _verb);
    const auto state = std::ranges::find(_pools, pool, &PoolState::pool);
    const bool hasMarks = state != _pools.end() && !state->marked.empty();
    return hasMarks ? head + "　已标记下标=" + base::Join(indices, ",") : head;
}

template <class Pool>
std::vector<int> PoolProgress<Pool>::IndicesWhere(bool marked, const Pool* pool, int poolCount) const {
    std::vector<int> indices;
    // A null pool gives an empty list for marked and unmarked alike, as does a count of 0.
    for (int index = 0; pool && index < poolCount; ++index) {
        if (IsMarked(pool, index) == marked) indices.push_back(index);
    }
    return indices;
}

template <class Pool>
std::set<int>& PoolProgress<Pool>::MarksOf(const Pool* pool) {
    const auto state = std::ranges::find(_pools, pool, &PoolState::pool);
    // Use the reference before asking for another pool, since adding an entry may move the
    // existing ones.
    return state != _pools.end() ? state->marked : _pools.emplace_back(PoolState{pool}).marked;
}

// The template's methods are defined in this source file, so a further pool type needs its own
// line here to link.
template class PoolProgress<battle::MonsterPool>;
template class PoolProgress<RelicPool>;

MonsterPoolProgress::MonsterPoolProgress() : PoolProgress("池标记", "已打过") {}

MonsterPoolProgress& MonsterPoolProgress::Current() {
    static MonsterPoolProgress current;
    return current;
}

void MonsterPoolProgress::BeginRun() {
    Current().ResetAll();
}

RelicPoolProgress::RelicPoolProgress() : PoolProgress("遗物池标记", "已出现过") {}

RelicPoolProgress& RelicPoolProgress::Current() {
    static RelicPoolProgress current;
    return current;
}

void RelicPoolProgress::BeginRun() {
    Current().ResetAll();
    // Boss relic offers live outside the pools' marks, so ResetAll does not reach them.
    BossRelicOffers::ResetMarks();
}

}  // namespace run
