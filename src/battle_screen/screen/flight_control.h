#pragma once

#include <string_view>

// What the screen does to all the cards in the air at once.
namespace battle_screen {

class HudContext;

/// Flights move on the real clock, so pausing the fight alone would not stop them.
void SetCardFlightsFrozen(const HudContext& hud, bool frozen);
/// A hidden screen would never move its flights to their end.
void ClearFlights(const HudContext& hud, std::string_view why);

}  // namespace battle_screen
