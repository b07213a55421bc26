#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

// The texts, the size and the place of a buff's description panel.
namespace battle_screen::buff_tooltip {

inline constexpr float PanelWidth = 360;
inline constexpr float Padding = 14;
/// Between the icon and the panel.
inline constexpr float CornerGap = 8;
inline constexpr int TitleFontSize = 20;
inline constexpr int BodyFontSize = 16;
inline constexpr float TitleLineHeight = 24;
inline constexpr float BodyLineHeight = 21;
inline constexpr float TitleBodyGap = 6;
inline constexpr char PlaceholderNoDescription[] = "（暂无效果说明）";

std::string TitleTextOf(std::string_view displayName);
std::string BodyTextOf(std::string_view description);
std::string PlainTextOf(std::string_view displayName, std::string_view description);

int TitleLineCountOf(std::string_view title);
float TitleHeightOf(std::string_view title);
float PanelHeight(std::string_view title, std::string_view description);

/// Right of the icon, or left where there is no room, level with its top, and kept on the canvas.
engine::Rect Placement(const engine::Rect& iconRect, float width, float height, float canvasWidth, float canvasHeight);

}  // namespace battle_screen::buff_tooltip
