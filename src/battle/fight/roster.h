#pragma once

#include <optional>

#include "battle/fight/battle_state.h"
#include "battle/units/combatant.h"

namespace battle {

/// Who takes part in a fight, the dead included.
class Roster {
public:
    /// Warns once for each pair of neighbours that share an order number.
    static void WarnDuplicateOrder(const CombatantList& side);

    const CombatantList& Players() const { return _players; }
    const CombatantList& Enemies() const { return _enemies; }
    const CombatantList& All() const { return _all; }

    /// Starts afresh, sorted by turn order, from these units or, when there are none, from all in the scene.
    void CollectCombatants(const CombatantList& fixed);
    /// Appends without sorting. False for a missing unit or one that is in already.
    bool Add(engine::Ref<Combatant> unit);
    bool Remove(engine::Ref<Combatant> unit);

    /// `Defeat` or `Victory` once a side has fallen; when both have, it is a defeat.
    std::optional<BattleState> Outcome() const;

private:
    CombatantList _players;
    CombatantList _enemies;
    CombatantList _all;
};

}  // namespace battle
