#pragma once

#include <string>

#include "battle/fight/battle_state.h"
#include "battle/units/combatant.h"

// The longer texts of the fight's diagnostics.
namespace battle {

class FightManager;
class RoundsManager;

/// This round's turns, with the dead and the current actor marked.
std::string DescribeOrder(engine::Ref<RoundsManager> rounds);
/// Each unit with its health.
std::string DescribeSide(const CombatantList& side);
/// Who was left standing when the battle was decided.
std::string DescribeVerdict(const FightManager& fight, BattleState result);
std::string DescribeFightState(const FightManager& fight);

}  // namespace battle
