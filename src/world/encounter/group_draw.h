#pragma once

#include <optional>
#include <string>

namespace battle {
class MonsterPool;
struct MonsterGroup;
}  // namespace battle

namespace world {

class EncounterLog;

/// The group of a pool that an encounter fights.
struct GroupPick {
    const battle::MonsterGroup* group = nullptr;
    int index = -1;
    /// Dictated by a continued save instead of drawn; beating it leaves the pool's marks alone.
    bool forced = false;
};

constexpr bool CanForceGroup(int index, int groupCount) {
    return index >= 0 && index < groupCount;
}
constexpr bool IsForcedGroupSet(int forcedIndex) {
    return forcedIndex >= 0;
}
constexpr bool ShouldMarkPoolAfterBattle(bool forced) {
    return !forced;
}

/// Null for an empty slot, and for a group without members.
const battle::MonsterGroup* UsableGroup(const battle::MonsterPool& pool, int index);
std::string DescribeMarks(const battle::MonsterPool& pool);

/// Draws one of the groups that this run has not fought yet: unmarked in this pool, and, while any is left, whose
/// enemies it has not beaten in any pool. None, with an error, when none of them is usable.
std::optional<GroupPick> ResolveGroup(const battle::MonsterPool& pool, const EncounterLog& log);
/// Takes that very group, without a draw. None, with an error, when it is not usable.
std::optional<GroupPick> ResolveForcedGroup(const battle::MonsterPool& pool, int index, const EncounterLog& log);
/// Records a fought group in the run's marks, unless it was forced. `result` says in the log how the battle went.
void MarkFought(const battle::MonsterPool& pool, const GroupPick& pick, const std::string& result,
                const EncounterLog& log);

}  // namespace world
