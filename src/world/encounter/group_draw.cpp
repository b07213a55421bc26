/*
 * Chooses which group of a pool an encounter fights, and records it afterwards. A draw narrows the
 * pool's indices in three steps: unmarked in this pool, then usable, then not yet fought anywhere
 * in the run; one random pick is made from what remains. A forced group skips all of that and the
 * random number too. The run's `MonsterPoolProgress` is the shared state: the draw reads it, and
 * `MarkFought` writes to it once the battle is over.
 */
#include "world/encounter/group_draw.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/enemies/monster_pool.h"
#include "run/marks/pool_progress.h"
#include "run/random/rng_source.h"
#include "world/encounter/encounter_log.h"

namespace world {
namespace {

using battle::MonsterGroup;
using battle::MonsterPool;
using run::MonsterPoolProgress;

// Finding every group marked means that the marks do not fit the pool, so they are cleared and
// collected afresh. The result is still empty for a pool without groups, which `ResolveGroup`
// handles.
std::vector<int> CollectCandidates(const MonsterPool& pool, const EncounterLog& log) {
    MonsterPoolProgress& progress = MonsterPoolProgress::Current();
    if (progress.CollectUnmarked(&pool, pool.GroupCount()).empty()) {
        log.Warn("候选组合为 0（{}）—— 标记表和池对不上，清空这个池的标记后重来一次。", DescribeMarks(pool));
        progress.ResetPool(&pool);
    }
    return progress.CollectUnmarked(&pool, pool.GroupCount());
}

// Keeps the order of the candidates. A broken slot costs an error in the log, not the whole draw,
// as long as another group is usable.
std::vector<int> KeepUsable(const MonsterPool& pool, const std::vector<int>& candidates, const EncounterLog& log) {
    std::vector<int> usable;
    for (const int index : candidates) {
        const MonsterGroup* group = pool.GetGroup(index);
        if (!group) {
            log.Error("跳过不可用的组合 #{}：池里那个槽位是空的。请修池资产。", index);
        } else if (!group->IsUsable()) {
            log.Error("跳过不可用的组合 #{}「{}」：它没有任何有效的敌人（成员={}）。请修这个组合。", index,
                      group->DisplayName(), group->DescribeMembers());
        } else {
            usable.push_back(index);
        }
    }
    return usable;
}

/// Two groups are the same fight when they bring the same enemies, whatever their names and the order they stand in.
std::vector<const battle::EnemyData*> Lineup(const MonsterGroup& group) {
    std::vector<const battle::EnemyData*> members = group.Members();
    // Sorting by address gives equal line-ups the same sequence. Enemies A, B, A and A, A, B
    // compare equal, while A, B does not match either, since repeats count. The addresses only
    // serve comparison, so their order carries no meaning.
    std::ranges::sort(members);
    return members;
}

/// Whether this run has already beaten the same fight, in this pool or in any other: a floor's monsters share
/// some groups, and the marks of every pool together tell which of them the player has been through.
bool FoughtInThisRun(const MonsterGroup& group) {
    const std::vector<const battle::EnemyData*> lineup = Lineup(group);
    bool fought = false;
    MonsterPoolProgress::Current().ForEachMark([&](const MonsterPool& pool, int index) {
        // A mark may point to a slot that is empty, which matches nothing. Once a match is found,
        // the remaining marks are no longer sorted and compared.
        const MonsterGroup* marked = pool.GetGroup(index);
        fought = fought || (marked && Lineup(*marked) == lineup);
    });
    return fought;
}

/// The usable groups whose fight the run has not had yet; all of them when it has had every one.
std::vector<int> PreferNotYetFought(const MonsterPool& pool, const std::vector<int>& usable, const EncounterLog& log) {
    // With usable groups 0, 2 and 5, of which 2 has been fought, this returns 0 and 5. A non-empty
    // input never gives an empty result.
    std::vector<int> fresh;
    std::vector<std::string> skipped;
    for (const int index : usable) {
        // Dereferenced without a check because `KeepUsable` has dropped the empty slots.
        const MonsterGroup& group = *pool.GetGroup(index);
        if (FoughtInThisRun(group)) {
            skipped.push_back(base::Format("#{}「{}」", index, group.DisplayName()));
        } else {
            fresh.push_back(index);
        }
    }
    if (skipped.empty()) return usable;
    if (fresh.empty()) {
        log.Info("可用的组合这一局都打过同样的敌人了（{}）—— 照旧从它们里面抽。", base::Join(skipped, "、"));
        return usable;
    }
    log.Info("这一局已经打过同样敌人的组合先不抽：{} → 从 [{}] 里抽。", base::Join(skipped, "、"),
             fmt::to_string(fmt::join(fresh, ",")));
    return fresh;
}

}  // namespace

const MonsterGroup* UsableGroup(const MonsterPool& pool, int index) {
    const MonsterGroup* group = pool.GetGroup(index);
    return group && group->IsUsable() ? group : nullptr;
}

std::string DescribeMarks(const MonsterPool& pool) {
    return MonsterPoolProgress::Current().Describe(&pool, pool.GroupCount());
}

std::optional<GroupPick> ResolveGroup(const MonsterPool& pool, const EncounterLog& log) {
    const std::vector<int> candidates = CollectCandidates(pool, log);
    const std::vector<int> usable = KeepUsable(pool, candidates, log);
    // Must come before the pick, which needs at least one entry to choose from.
    if (usable.empty()) {
        log.Error("池「{}」里没有可用的组合（{} 个候选全被跳过）—— 实体保留，请先修好池资产。", pool.Id(),
                  candidates.size());
        return std::nullopt;
    }
    const std::vector<int> drawable = PreferNotYetFought(pool, usable, log);
    // The pick is a position in `drawable`, not an index of the pool: with `drawable` = [1, 4], a
    // pick of 1 means group 4.
    const int drawn = run::RngSource::PickIndex(run::RandomPurpose::MonsterEncounter, base::Count(drawable));
    const GroupPick pick{pool.GetGroup(drawable[drawn]), drawable[drawn]};
    log.Info("抽怪：候选下标=[{}]（{} 个，可用 {} 个）→ 取第 {} 个 = #{}「{}」成员={}　｜　{}",
             fmt::to_string(fmt::join(candidates, ",")), candidates.size(), usable.size(), drawn, pick.index,
             pick.group->DisplayName(), pick.group->DescribeMembers(), DescribeMarks(pool));
    return pick;
}

std::optional<GroupPick> ResolveForcedGroup(const MonsterPool& pool, int index, const EncounterLog& log) {
    // Checks the range before the slot is looked up: a pool of 3 groups accepts 0 to 2.
    if (!CanForceGroup(index, pool.GroupCount())) {
        log.Error("强制组合 #{} 不可用（池没配 / 下标越界），这次触发作废。实体保留。", index);
        return std::nullopt;
    }
    const MonsterGroup* group = UsableGroup(pool, index);
    if (!group) {
        log.Error("强制组合 #{} 不可用（槽位为空 / 组合没有任何有效敌人），这次触发作废。实体保留。", index);
        return std::nullopt;
    }
    log.Info(
        "抽怪：**强制指定**组合 #{}「{}」成员={}（不从池里抽、不消耗遭遇随机数；这一场打完**不**消耗池标记）　｜　{}",
        index, group->DisplayName(), group->DescribeMembers(), DescribeMarks(pool));
    return GroupPick{group, index, true};
}

void MarkFought(const MonsterPool& pool, const GroupPick& pick, const std::string& result, const EncounterLog& log) {
    if (!ShouldMarkPoolAfterBattle(pick.forced)) {
        return log.Info("[{}] 这一场是「强制指定组合」重开的 —— **不消耗池标记**（组合 #{}「{}」仍算没打过）。　{}",
                        result, pick.index, pick.group->DisplayName(), DescribeMarks(pool));
    }
    // The returned flag only adds a remark to the log line. `DescribeMarks` runs after the
    // marking, so the line shows the marks as they stand now.
    const bool completedPool = MonsterPoolProgress::Current().Mark(&pool, pick.index, pool.GroupCount());
    log.Info("[{}] 标记组合 #{}「{}」　{}{}", result, pick.index, pick.group->DisplayName(), DescribeMarks(pool),
             completedPool ? "　【整池组合都打过一轮 → 标记已清空，下一轮从头开始】" : "");
}

}  // namespace world
