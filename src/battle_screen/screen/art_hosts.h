#pragma once

namespace battle_screen {

class ArtLayer;
class HudContext;
struct HudSettings;

/// Moves the player's panel, the health number, the energy, the round and the pile counts into the art's five host
/// nodes. What has no host stays where it is.
void BindBattleHudArtNodes(const HudContext& hud, const HudSettings& settings, const ArtLayer& art);

}  // namespace battle_screen
