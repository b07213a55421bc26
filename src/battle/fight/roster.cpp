/*
 * Keeps the fighters in one common list and one list per side, and reads the outcome from who
 * still lives. `Add` and `Remove` change the common list together with the side lists, and the
 * common list decides whether a unit is in.
 */
#include "battle/fight/roster.h"

#include "base/log.h"
#include "engine/scene/scenes.h"

namespace battle {

using engine::Ref;

namespace {

bool HasFallen(const CombatantList& side) {
    // An empty side has not fallen, so a fight without enemies is not won at once.
    return !side.empty() && CountLiving(side) == 0;
}

}  // namespace

void Roster::WarnDuplicateOrder(const CombatantList& side) {
    for (size_t i = 1; i < side.size(); ++i) {
        // Comparing neighbours is enough because the callers sort first: orders 1, 2, 2, 2 give
        // two warnings.
        const Ref<Combatant> first = side[i - 1];
        const Ref<Combatant> second = side[i];
        if (!first || !second || first->Order() != second->Order()) continue;
        base::LogWarning(
            "[FightManager] 「{}」和「{}」的 Order 都是 {}。"
            "同一阵营内 Order 应该唯一：撞车时行动顺序会靠名字兜底，而名字也一样的话就退化成依赖引擎的查找顺序，"
            "「相同种子 + 相同行为 = 相同结果」这条保证就不成立了。请把它们改成不重复的值。",
            first->Name(), second->Name(), first->Order());
    }
}

// The roster is emptied before `fixed` is read, so `fixed` must not be one of its own lists.
void Roster::CollectCombatants(const CombatantList& fixed) {
    *this = {};
    for (const Ref<Combatant>& unit : fixed.empty() ? engine::Scenes::FindAll<Combatant>() : fixed) Add(unit);
    SortByTurnOrder(_players);
    SortByTurnOrder(_enemies);
    SortByTurnOrder(_all);
    WarnDuplicateOrder(_players);
    WarnDuplicateOrder(_enemies);
}

bool Roster::Add(Ref<Combatant> unit) {
    if (!unit || Includes(_all, unit)) return false;
    _all.push_back(unit);
    (unit->IsEnemy() ? _enemies : _players).push_back(unit);
    return true;
}

bool Roster::Remove(Ref<Combatant> unit) {
    if (!unit || std::erase(_all, unit) == 0) return false;
    std::erase(_players, unit);
    std::erase(_enemies, unit);
    return true;
}

std::optional<BattleState> Roster::Outcome() const {
    if (HasFallen(_players)) return BattleState::Defeat;
    if (HasFallen(_enemies)) return BattleState::Victory;
    return std::nullopt;
}

}  // namespace battle
