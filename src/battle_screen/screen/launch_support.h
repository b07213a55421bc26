#pragma once

namespace battle {
struct LaunchHooks;
}

namespace battle_screen {

/// Fills in what a battle asks of its screen: the switch that opens it, and the backdrop.
void PlugScreenHooks(battle::LaunchHooks& hooks);

}  // namespace battle_screen
