/*
 * Chooses which relic of a pool to drop or to stock, going through the pool in cycles so that
 * relics do not come back before the others the player lacks have appeared. `Collect` reads the
 * marks in `RelicPoolProgress` and builds a snapshot of the candidates without changing anything.
 * `PickForDrop` and `PickForShop` first turn away the cases with nothing to draw, then let
 * `PickAmong` draw and `MarkPicked` write the mark. A snapshot should be used before the marks or
 * the pool change, since it carries indices into the droppable list.
 */
#include "run/rewards/relic_drop_table.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "rules/relics/relic_data.h"
#include "run/marks/pool_progress.h"
#include "run/rewards/relic_pool.h"
#include "run/rewards/reward_random.h"

namespace run {
namespace {

RelicPick Nothing(std::string note) {
    return {nullptr, std::move(note)};
}

/// Draws one of the candidates and marks it.
RelicPick PickAmong(const RelicPool* pool, const RelicDropCandidates& candidates, IRewardRandom& rng,
                    std::string badIndexNote) {
    const int count = base::Count(candidates.items);
    const int index = rng.PickIndex(RewardRandomKind::Relic, count);
    // Nothing has been marked yet, so a bad index leaves the pool's progress as it was.
    if (index < 0 || index >= count) return Nothing(std::move(badIndexNote));
    const rules::RelicData* relic = candidates.items[static_cast<size_t>(index)];
    const bool cycleCompleted = RelicDropTable::MarkPicked(pool, candidates, relic);
    // The snapshot is not touched by the marking, so the note still tells how things stood before
    // this pick.
    return {relic, candidates.Describe(), cycleCompleted || candidates.resetHappened};
}

}  // namespace

std::string RelicDropCandidates::Describe() const {
    if (poolEmpty) return "遗物池里没有可掉的遗物（空池 / 全是 Boss 遗物）";
    if (allOwned) return "玩家已经拥有池里全部遗物 → 掉「遗物error」";
    return base::Format("可掉 {0} 个、这次候选 {1} 个{2}", droppableCount, items.size(),
                        resetHappened ? "（可用遗物全部出现过 → 发出去时会重置标记，重新开始一轮）" : "");
}

// The position in this list is the number a relic is marked under, so the order must stay that of
// the pool. A null pool gives an empty list.
RelicList RelicDropTable::CollectDroppable(const RelicPool* pool) {
    RelicList droppable;
    if (!pool) return droppable;
    for (const rules::RelicData* relic : pool->CollectNonBoss()) {
        if (!relic->IsErrorRelic()) base::AddOnce(droppable, relic);
    }
    return droppable;
}

RelicDropCandidates RelicDropTable::Collect(const RelicPool* pool, const RelicList& owned,
                                            const RelicList& alsoExclude) {
    const RelicList droppable = CollectDroppable(pool);
    if (droppable.empty()) return {.poolEmpty = true};

    std::vector<int> lacking;
    std::vector<int> unseen;
    // Indices count owned relics too. Numbering just the lacking ones would shift the marks each
    // time the player gained a relic.
    for (int index = 0; index < base::Count(droppable); ++index) {
        if (base::Contains(owned, droppable[static_cast<size_t>(index)])) continue;
        lacking.push_back(index);
        if (!RelicPoolProgress::Current().IsMarked(pool, index)) unseen.push_back(index);
    }

    // Decided before `alsoExclude` is applied, so relics already on the shelf cannot start a new
    // cycle. With 5 droppable and 2 owned, marks on the other 3 set `resetHappened` and make those
    // 3 candidates again; with one of them unmarked, that one is the sole candidate.
    RelicDropCandidates candidates{.droppableCount = base::Count(droppable),
                                   .allOwned = lacking.empty(),
                                   .resetHappened = !lacking.empty() && unseen.empty()};
    for (const int index : candidates.resetHappened ? lacking : unseen) {
        const rules::RelicData* relic = droppable[static_cast<size_t>(index)];
        if (base::Contains(alsoExclude, relic)) continue;
        candidates.items.push_back(relic);
        candidates.indexInDroppable.push_back(index);
    }
    return candidates;
}

bool RelicDropTable::MarkPicked(const RelicPool* pool, const RelicDropCandidates& candidates,
                                const rules::RelicData* picked) {
    const auto found = std::ranges::find(candidates.items, picked);
    // A relic that is not among the candidates changes no marks.
    if (found == candidates.items.end()) return false;
    const int index = candidates.indexInDroppable.at(static_cast<size_t>(found - candidates.items.begin()));
    // The reset has to come before the mark, or it would wipe the relic just given out, which
    // could then come up again at once.
    if (candidates.resetHappened) RelicPoolProgress::Current().ResetPool(pool);
    return RelicPoolProgress::Current().Mark(pool, index, candidates.droppableCount);
}

RelicPick RelicDropTable::PickForDrop(const RelicPool* pool, const RelicList& owned, IRewardRandom& rng) {
    const RelicDropCandidates candidates = Collect(pool, owned);
    if (candidates.poolEmpty) return Nothing("遗物池是空的（或里面只有 Boss 遗物 / 「遗物error」）→ 这次不掉遗物");
    if (candidates.allOwned) {
        // A null pool has already returned as `poolEmpty`, so the pointer can be used here. This
        // relic is handed out without a draw or a mark.
        if (pool->ErrorRelic()) return {pool->ErrorRelic(), "玩家已经拥有池里全部遗物 → 掉「遗物error」（无效果）"};
        return Nothing("玩家已经拥有池里全部遗物，但池上没有接「遗物error」资产 → 这次不掉遗物");
    }
    if (!candidates.HasCandidates()) return Nothing("没有可掉的遗物候选");
    return PickAmong(pool, candidates, rng, "随机下标越界（随机源返回了非法值）→ 这次不掉遗物");
}

RelicPick RelicDropTable::PickForShop(const RelicPool* pool, const RelicList& owned, const RelicList& alreadyStocked,
                                      IRewardRandom& rng) {
    const RelicDropCandidates candidates = Collect(pool, owned, alreadyStocked);
    if (candidates.poolEmpty) return Nothing("遗物池是空的（或里面只有 Boss 遗物）");
    if (candidates.allOwned) return Nothing("玩家已经拥有池里全部遗物");
    // Reached when `alsoExclude` has removed the last candidates although the player still lacks
    // some relics.
    if (!candidates.HasCandidates()) return Nothing("没有更多可卖的遗物（标记与已拥有都排除了）");
    return PickAmong(pool, candidates, rng, "随机下标越界（随机源返回了非法值）");
}

}  // namespace run
