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
inline constexpr engine::Vec2 PlayerPanelScaledAnchoredPosition{PlayerPanelLeftInset + PlayerPanelWidth / 2,
                                                                (PlayerPanelHeight - PlayerPanelBaseHeight) / 2};

inline constexpr float PlayerHpRowWidth = 240;
inline constexpr float PlayerHpRowHeight = 88;
inline constexpr float PlayerHpRowAnchoredY = -134;
inline constexpr float PlayerHpTextWidth = 240;
inline constexpr int PlayerHpFontSize = 64;

inline constexpr int PlayerBuffBarColumns = 0;
inline constexpr int PlayerBuffBarMaxRows = 2;
inline constexpr float PlayerBuffBarWidth = 344;
inline constexpr float PlayerBuffBarGapAbovePanel = 6;

inline constexpr int EnergyTextFontSize = 92;
inline constexpr float EnergyTextWidth = 280;
inline constexpr float EnergyTextHeight = 160;
inline constexpr float EnergyLabelWidth = 140;
inline constexpr float EnergyLabelHeight = 30;
inline constexpr int PileTextFontSize = 52;
inline constexpr float PileTextWidth = 180;
inline constexpr float PileTextHeight = 80;
inline constexpr float PileLabelWidth = 90;
inline constexpr float PileLabelHeight = 28;

// From the canvas's bottom left; those of the discard pile from its bottom right.
inline constexpr engine::Vec2 EnergyTextAnchoredPosition{150, 276};
inline constexpr engine::Vec2 EnergyLabelAnchoredPosition{150, 175};
inline constexpr engine::Vec2 DrawPileAnchoredPosition{105, 108};
inline constexpr engine::Vec2 DrawPileLabelAnchoredPosition{105, 50};
inline constexpr engine::Vec2 DiscardPileAnchoredPosition{-105, 179};
inline constexpr engine::Vec2 DiscardPileLabelAnchoredPosition{-265, 179};

// Inside the art's nodes.
inline constexpr engine::Color HudTextColor{0.92f, 0.93f, 0.96f, 1};
inline constexpr float PlayerPortraitCenterDrop = 16;
inline constexpr float PlayerHpTextGapBelowPortrait = 6;
inline constexpr float PlayerBuffBarGapAbovePortrait = 6;
inline constexpr engine::Vec2 EnergyTextOffsetInNode{-173, -42};
inline constexpr float EnergyLabelGapAboveText = 4;
inline constexpr int TurnsTextFontSize = 52;
inline constexpr float PileBadgeSize = 56;
inline constexpr float PileBadgeRightInset = 4;
inline constexpr float PileBadgeBottomInset = 6;
inline constexpr float PileBadgeBottomInsetClearOfNextTurn = 14;

constexpr engine::Rect Box(float left, float bottom, float width, float height) {
    return {{left, bottom}, {left + width, bottom + height}};
}

// Where the art's nodes lie on the reference canvas. The art may place them elsewhere.
inline constexpr engine::Rect PlayerNodeRectInCanvas = Box(392, 553, 150, 200);
inline constexpr engine::Rect EnergyNodeRectInCanvas = Box(223, 293, 200, 50);
inline constexpr engine::Rect TurnsNodeRectInCanvas = Box(1047, 987, 200, 50);
inline constexpr engine::Rect Deck1NodeRectInCanvas = Box(94, 131, 100, 100);
inline constexpr engine::Rect Deck2NodeRectInCanvas = Box(1660, 151, 100, 100);

/// "x∈[30,390] y∈[450,720]"
std::string DescribeRect(const engine::Rect& rect);
/// 0 when they do not meet.
float RectOverlapArea(const engine::Rect& a, const engine::Rect& b);

// The player's side without art. A canvas size that is not positive stands for the default.

engine::Rect BottomLeftRectInCanvas(engine::Vec2 anchored, engine::Vec2 size);
engine::Rect BottomRightRectInCanvas(engine::Vec2 anchored, engine::Vec2 size, float canvasWidth);
engine::Rect PlayerPanelRectInCanvas(float canvasHeight);
engine::Rect PlayerHpRowRectInCanvas(float canvasHeight);
engine::Rect PlayerHpTextRectInCanvas(float canvasHeight);
engine::Rect PlayerBuffBarRectInCanvas(float canvasHeight, int rows);
engine::Rect EnergyTextRectInCanvas();
engine::Rect EnergyLabelRectInCanvas();
engine::Rect DrawPileRectInCanvas();
engine::Rect DrawPileLabelRectInCanvas();
engine::Rect DiscardPileRectInCanvas(float canvasWidth);
engine::Rect DiscardPileLabelRectInCanvas(float canvasWidth);

// Local boxes.

engine::Rect CenteredLocalRect(engine::Vec2 size);
engine::Rect PlayerPortraitLocalRect();
engine::Rect PlayerHpTextLocalRect();
engine::Rect PlayerBuffBarLocalRect(int rows);
/// How far the bottom of the player's buff bar is above the top of the art's "Player" node.
float PlayerBuffBarOffsetAboveNodeY();
engine::Rect EnergyTextLocalRect();
engine::Rect EnergyLabelLocalRect();
engine::Rect TurnsTextLocalRect(engine::Vec2 nodeSize);
engine::Rect PileBadgeLocalRect(engine::Vec2 nodeSize, float bottomInset);

// The same boxes in the reference nodes.

engine::Rect NodeLocalToCanvas(const engine::Rect& nodeRect, const engine::Rect& localRect);
engine::Rect PlayerPortraitRectInCanvas();
engine::Rect PlayerHpTextBoundRectInCanvas();
engine::Rect PlayerBuffBarBoundRectInCanvas(int rows);
engine::Rect EnergyTextBoundRectInCanvas();
engine::Rect EnergyLabelBoundRectInCanvas();
engine::Rect TurnsTextRectInCanvas();
engine::Rect PileBadgeRectInCanvas(const engine::Rect& deckNodeRect, float bottomInset);
engine::Rect DrawPileBadgeRectInCanvas();
engine::Rect DiscardPileBadgeRectInCanvas();

}  // namespace battle_screen
