#pragma once

#include <string>

#include "engine/color.h"
#include "engine/geometry.h"

/// The battle screen's measures. The reference canvas has its origin at the bottom left; a local box is measured from
/// the centre of the art node that hosts it.
namespace battle_screen {

inline constexpr float DefaultCanvasWidth = 1920;
inline constexpr float DefaultCanvasHeight = 1080;

inline constexpr float HandCardWidth = 216;
inline constexpr float HandCardHeight = 303;

inline constexpr float PlayerPanelScale = 1.5f;
inline constexpr float PlayerPanelBaseWidth = 240;
inline constexpr float PlayerPanelBaseHeight = 180;
inline constexpr float PlayerPanelWidth = PlayerPanelBaseWidth * PlayerPanelScale;
inline constexpr float PlayerPanelHeight = PlayerPanelBaseHeight * PlayerPanelScale;
inline constexpr float PlayerPanelLeftInset = 30;

inline constexpr int PlayerBuffBarColumns = 0;
inline constexpr int PlayerBuffBarMaxRows = 2;
inline constexpr float PlayerBuffBarWidth = 344;

/// How far the bottom of the player's buff bar is above the top of the art's "Player" node.
float PlayerBuffBarOffsetAboveNodeY();

}  // namespace battle_screen
