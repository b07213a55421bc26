#pragma once

#include <string>
#include <string_view>

#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_settings.h"

namespace battle_screen {

// Nodes of the screen's template.
inline constexpr std::string_view DrawPileLabelName = "DrawPileLabel";
inline constexpr std::string_view DiscardPileLabelName = "DiscardPileLabel";
inline constexpr std::string_view EnergyLabelName = "EnergyLabel";
inline constexpr std::string_view PlayerHpTextNodeName = "Hp";

struct PlayerPortraitChoice {
    bool UseNormal = false;
    bool UseSelected = false;

    bool Any() const { return UseNormal || UseSelected; }
    std::string ToString() const { return UseSelected ? "选中态立绘" : UseNormal ? "常态立绘" : "纯色方块"; }
};

constexpr PlayerPortraitChoice ResolvePlayerPortraitChoice(bool normalAssigned, bool selectedAssigned,
                                                           bool cardSelected) {
    const bool useSelected = selectedAssigned && cardSelected;
    return {normalAssigned && !useSelected, useSelected};
}

constexpr bool ShouldApplyButtonSprite(bool spriteAssigned, bool isCardOrSlot, bool includeCardAndSlot) {
    return spriteAssigned && (!isCardOrSlot || includeCardAndSlot);
}

/// Brings the screen's template to its battle size and dresses it in the authored sprites and the shared font. Each
/// step skips what the template lacks.
class PlayerSide {
public:
    PlayerSide(const HudContext& hud, const HudSettings& settings) : _hud(hud), _settings(settings) {}

    void ApplyPlayerPanelScale() const;
    void ApplyEnemyHealthBarArt() const;
    void RefreshPlayerPortrait(bool hasLiftedCard) const;
    void LogPortraitWiring() const;
    void ApplyButtonSprite() const;
    void ApplyFont() const;
    void ApplyCombatHudScale() const;
    /// Leaves only the number of the player's health row.
    void HidePlayerHpBarRowArt() const;

private:
    int HideHpBarNodes() const;

    const HudContext& _hud;
    const HudSettings& _settings;
};

}  // namespace battle_screen
