#pragma once

#include <string>
#include <string_view>

#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_settings.h"

namespace battle_screen {

/// Hides the battlefield until every enemy has planned its intent, so that the player never sees a slot's placeholder.
/// A cover that never lifted would leave the screen dead, so it gives way after a time.
class IntentCover {
public:
    IntentCover(const HudContext& hud, const HudSettings& settings) : _hud(hud), _settings(settings) {}

    /// Raises or lifts the cover, as the enemies stand now. Arming it again does not restart its clock.
    void ArmIntentGate(std::string_view reason);
    void HideIntentGate(std::string_view reason);
    bool IsIntentGateUp() const { return _gateUp; }

private:
    /// Empty when none is.
    std::string DescribeEnemiesWaitingForIntent() const;

    const HudContext& _hud;
    const HudSettings& _settings;
    bool _gateUp = false;
    double _gateShownAt = 0;
};

}  // namespace battle_screen
