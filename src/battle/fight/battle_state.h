/*
 * Names the states of a battle and tells which of them end it.
 */
#pragma once

#include "base/enum_names.h"

namespace battle {

BASE_ENUM(BattleState, NotStarted, PlayerTurn, EnemyTurn, Victory, Defeat);

constexpr bool IsTerminal(BattleState state) {
    return state == BattleState::Victory || state == BattleState::Defeat;
}

}  // namespace battle
