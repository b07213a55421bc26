/*
 * Computes the boxes of the player's side of the battle screen from the constants in the header,
 * without touching a node. One family gives canvas boxes for a screen without art; the other gives
 * boxes relative to the centre of an art node, which NodeLocalToCanvas then moves onto the
 * reference canvas. Y grows upwards in both. Several boxes are stacked on the edge of another, so
 * changing one size or gap also moves what rests on it.
 */
#include "battle_screen/screen/hud_layout.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "battle_screen/units/buff_grid.h"

namespace battle_screen {

using engine::Rect;
using engine::Vec2;

namespace {

float MiddleY(float canvasHeight) {
    return (canvasHeight > 0 ? canvasHeight : DefaultCanvasHeight) / 2;
}

// Centres the new box over the lower one, whatever their widths, and leaves the gap between the
// two edges.
Rect Above(const Rect& below, float gap, Vec2 size) {
    return Box(below.Centre().x - size.x / 2, below.max.y + gap, size.x, size.y);
}

// A row count below 1 reserves the full two rows. Larger counts are not capped, and the bar grows
// upwards from a fixed bottom edge.
Rect BuffBarAbove(const Rect& below, float gap, int rows) {
    return Above(below, gap, {PlayerBuffBarWidth, buff_grid::RowHeight * (rows < 1 ? PlayerBuffBarMaxRows : rows)});
}

}  // namespace

std::string DescribeRect(const Rect& rect) {
    return base::Format("x∈[{},{}] y∈[{},{}]", base::Decimals(rect.min.x, 1), base::Decimals(rect.max.x, 1),
                        base::Decimals(rect.min.y, 1), base::Decimals(rect.max.y, 1));
}

float RectOverlapArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float height = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    // Both sides must be positive before they are multiplied: boxes apart on both axes, say by -10
    // and -20, would otherwise report an area of 200. Boxes that only touch give 0.
    return width > 0 && height > 0 ? width * height : 0;
}

Rect BottomLeftRectInCanvas(Vec2 anchored, Vec2 size) {
    return Rect::Around(anchored, size);
}

// Offsets count from the right edge, so they are negative for a box inside the canvas: -105 on a
// width of 1920 puts the centre at x 1815.
Rect BottomRightRectInCanvas(Vec2 anchored, Vec2 size, float canvasWidth) {
    return Rect::Around(anchored + Vec2{canvasWidth > 0 ? canvasWidth : DefaultCanvasWidth, 0}, size);
}

// On a height of 1080 the centre is (210, 585) and the size 360 by 270, which gives x 30 to 390
// and y 450 to 720.
Rect PlayerPanelRectInCanvas(float canvasHeight) {
    return Rect::Around(PlayerPanelScaledAnchoredPosition + Vec2{0, MiddleY(canvasHeight)},
                        {PlayerPanelWidth, PlayerPanelHeight});
}

Rect PlayerHpRowRectInCanvas(float canvasHeight) {
    // On a height of 1080 this is 540 - 134 - 44 = 362, so the row's top, 450, meets the panel's
    // bottom exactly.
    const float bottom = MiddleY(canvasHeight) + PlayerHpRowAnchoredY - PlayerHpRowHeight / 2;
    return Box(PlayerPanelLeftInset, bottom, PlayerHpRowWidth, PlayerHpRowHeight);
}

Rect PlayerHpTextRectInCanvas(float canvasHeight) {
    return PlayerHpRowRectInCanvas(canvasHeight);
}

Rect PlayerBuffBarRectInCanvas(float canvasHeight, int rows) {
    return BuffBarAbove(PlayerPanelRectInCanvas(canvasHeight), PlayerBuffBarGapAbovePanel, rows);
}

Rect EnergyTextRectInCanvas() {
    return BottomLeftRectInCanvas(EnergyTextAnchoredPosition, {EnergyTextWidth, EnergyTextHeight});
}

Rect EnergyLabelRectInCanvas() {
    return BottomLeftRectInCanvas(EnergyLabelAnchoredPosition, {EnergyLabelWidth, EnergyLabelHeight});
}

Rect DrawPileRectInCanvas() {
    return BottomLeftRectInCanvas(DrawPileAnchoredPosition, {PileTextWidth, PileTextHeight});
}

Rect DrawPileLabelRectInCanvas() {
    return BottomLeftRectInCanvas(DrawPileLabelAnchoredPosition, {PileLabelWidth, PileLabelHeight});
}

Rect DiscardPileRectInCanvas(float canvasWidth) {
    return BottomRightRectInCanvas(DiscardPileAnchoredPosition, {PileTextWidth, PileTextHeight}, canvasWidth);
}

Rect DiscardPileLabelRectInCanvas(float canvasWidth) {
    return BottomRightRectInCanvas(DiscardPileLabelAnchoredPosition, {PileLabelWidth, PileLabelHeight}, canvasWidth);
}

Rect CenteredLocalRect(Vec2 size) {
    return Rect::Around({}, size);
}

// Hangs 16 below the node's centre, so y runs from -151 to 119.
Rect PlayerPortraitLocalRect() {
    return Rect::Around({0, -PlayerPortraitCenterDrop}, {PlayerPanelWidth, PlayerPanelHeight});
}

// Built downwards from the portrait: its bottom at -151 less the gap of 6 puts the text's top at
// -157 and its bottom at -245.
Rect PlayerHpTextLocalRect() {
    const float top = PlayerPortraitLocalRect().min.y - PlayerHpTextGapBelowPortrait;
    return Box(-PlayerHpTextWidth / 2, top - PlayerHpRowHeight, PlayerHpTextWidth, PlayerHpRowHeight);
}

Rect PlayerBuffBarLocalRect(int rows) {
    return BuffBarAbove(PlayerPortraitLocalRect(), PlayerBuffBarGapAbovePortrait, rows);
}

// The bar's bottom is at 119 + 6 = 125 and the node's top at 100, so the result is 25. The number
// of rows does not affect it.
float PlayerBuffBarOffsetAboveNodeY() {
    return PlayerBuffBarLocalRect(PlayerBuffBarMaxRows).min.y - PlayerNodeRectInCanvas.Height() / 2;
}

Rect EnergyTextLocalRect() {
    return Rect::Around(EnergyTextOffsetInNode, {EnergyTextWidth, EnergyTextHeight});
}

Rect EnergyLabelLocalRect() {
    return Above(EnergyTextLocalRect(), EnergyLabelGapAboveText, {EnergyLabelWidth, EnergyLabelHeight});
}

Rect TurnsTextLocalRect(Vec2 nodeSize) {
    // Infinity passes the test for being positive, hence the finite check. One bad side replaces
    // both, so the box never mixes a real side with a reference one.
    const auto usable = [](float side) { return std::isfinite(side) && side > 0; };
    return CenteredLocalRect(usable(nodeSize.x) && usable(nodeSize.y) ? nodeSize : TurnsNodeRectInCanvas.Size());
}

// Sits in the node's lower right corner. A node of 100 by 100 with an inset of 6 gives x -10 to 46
// and y -44 to 12. An inset of 0 is valid; a negative or non-finite one falls back to the default.
Rect PileBadgeLocalRect(Vec2 nodeSize, float bottomInset) {
    const float inset = std::isfinite(bottomInset) && bottomInset >= 0 ? bottomInset : PileBadgeBottomInset;
    return Box(nodeSize.x / 2 - PileBadgeRightInset - PileBadgeSize, inset - nodeSize.y / 2, PileBadgeSize,
               PileBadgeSize);
}

// Only shifts the box and does not scale it, so both must use the same units.
Rect NodeLocalToCanvas(const Rect& nodeRect, const Rect& localRect) {
    return {localRect.min + nodeRect.Centre(), localRect.max + nodeRect.Centre()};
}

Rect PlayerPortraitRectInCanvas() {
    return NodeLocalToCanvas(PlayerNodeRectInCanvas, PlayerPortraitLocalRect());
}

Rect PlayerHpTextBoundRectInCanvas() {
    return NodeLocalToCanvas(PlayerNodeRectInCanvas, PlayerHpTextLocalRect());
}

Rect PlayerBuffBarBoundRectInCanvas(int rows) {
    return NodeLocalToCanvas(PlayerNodeRectInCanvas, PlayerBuffBarLocalRect(rows));
}

// The node's centre (323, 318) plus the offset (-173, -42) is (150, 276), the same centre that
// EnergyTextRectInCanvas uses without art.
Rect EnergyTextBoundRectInCanvas() {
    return NodeLocalToCanvas(EnergyNodeRectInCanvas, EnergyTextLocalRect());
}

Rect EnergyLabelBoundRectInCanvas() {
    return NodeLocalToCanvas(EnergyNodeRectInCanvas, EnergyLabelLocalRect());
}

Rect TurnsTextRectInCanvas() {
    return NodeLocalToCanvas(TurnsNodeRectInCanvas, TurnsTextLocalRect(TurnsNodeRectInCanvas.Size()));
}

Rect PileBadgeRectInCanvas(const Rect& deckNodeRect, float bottomInset) {
    return NodeLocalToCanvas(deckNodeRect, PileBadgeLocalRect(deckNodeRect.Size(), bottomInset));
}

Rect DrawPileBadgeRectInCanvas() {
    return PileBadgeRectInCanvas(Deck1NodeRectInCanvas, PileBadgeBottomInset);
}

// The larger inset of 14 lifts this badge to y 165 to 221 on its node; the default of 6 would
// start it at 157.
Rect DiscardPileBadgeRectInCanvas() {
    return PileBadgeRectInCanvas(Deck2NodeRectInCanvas, PileBadgeBottomInsetClearOfNextTurn);
}

}  // namespace battle_screen
