#pragma once

#include "base/enum_names.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/units/buff_grid.h"
#include "battle_screen/units/slot_text.h"
#include "engine/geometry.h"

// Where the parts of an enemy's slot lie. Over its head stand, from below, the health digits, the health bar and the
// intent; the name is inside its top edge and the buff bar hangs below it. A local rectangle is measured from the
// slot's centre, before its scale. A size that makes no sense counts as the default one.
namespace battle_screen::slot_layout {

BASE_ENUM(HpVitalsPlacement, AboveSlot, BelowSlot);

inline constexpr float DefaultSlotWidth = 160;

inline constexpr float HpDigitsGapAboveSlot = 8;
inline constexpr float HpDigitsHeight = 40;
inline constexpr int EnemyHpTextFontSize = 40;
inline constexpr float HeadHpBarGapAboveDigits = 4;
inline constexpr float HeadHpBarHeight = 32;
inline constexpr float HeadHpBarWidth = 160;

inline constexpr int EnemyNameFontSize = 36;
inline constexpr float EnemyNameWidth = 320;
inline constexpr float EnemyNameHeight = 52;
/// In a slot of the default size; in any other the name keeps the same distance from the top edge.
inline constexpr float EnemyNameCenterY = 50;

inline constexpr int IntentFontSize = 38;
inline constexpr float IntentLineHeight = 46;
inline constexpr float IntentPaddingX = 6;
inline constexpr float IntentPaddingY = 4;
inline constexpr float IntentMaxBoxWidth = 320;
inline constexpr float IntentGapAboveHpBar = 8;
inline constexpr float IntentTopMarginCanvas = 16;
inline constexpr float HudShrinkFloor = 0.2f;
/// From the slot's top edge to the intent's box.
inline constexpr float AboveSlotStackHeight =
    HpDigitsGapAboveSlot + HpDigitsHeight + HeadHpBarGapAboveDigits + HeadHpBarHeight + IntentGapAboveHpBar;

inline constexpr float BuffBarGapBelowSlot = 6;
inline constexpr float BuffBarOffsetYBelowSlot = -BuffBarGapBelowSlot;
inline constexpr float BuffBarSideInset = buff_grid::SideInset;

inline constexpr float PlayerHpTextCenterY = 0;
inline constexpr int PlayerHpTextFontSize = 64;

struct HpVitalsRects {
    engine::Rect digits;
    engine::Rect bar;
};

float SafeSlotSide(float side);
float SafeHudShrink(float shrink);
/// The width that a slot takes in the row: that of its widest part.
float LayoutOccupiedWidth(float slotSide);
/// How much the stack over the head has to be pressed together to stay on the canvas; 1 for not at all.
float EnemyHudShrink(float battleScale, int intentRows, float canvasHeight, float slotCenterCanvasY,
                     float slotSide = DefaultSlotWidth);

constexpr float IntentBoxWidth() {
    return slot_text::IntentMaxCharsPerLine * IntentFontSize + 2 * IntentPaddingX;
}
float IntentBoxHeight(int rows);

HpVitalsRects HpVitalsLocalRects(HpVitalsPlacement placement, float slotHeight, float shrink = 1);
engine::Rect HeadHpBarLocalRect(float slotHeight, float shrink = 1);
engine::Rect HeadHpTextLocalRect(float slotHeight, float shrink = 1);
/// These two lead from the middle of the slot's top edge to the part's centre.
engine::Vec2 HeadHpBarAnchoredPosition();
engine::Vec2 HeadHpTextAnchoredPosition();
engine::Rect EnemyNameLocalRect(float slotHeight);
engine::Rect EnemyIntentLocalRect(float slotHeight, int intentRows, float shrink);
engine::Rect BuffBarLocalRect(float slotWidth, float slotHeight, float gap, float barHeight = buff_grid::BarHeight);
engine::Rect BuffGridLocalRect(float slotWidth, float slotHeight, float gap, int columns, int rows);

// A slot is drawn at its enemy's scale, its texts at their own size; the intent shrinks with it but never grows.

engine::Vec2 SlotScaleVector(float slotScale);
float CounterTextScale(float slotScale);
float IntentNetScale(float battleScale);
float IntentTextLocalScale(float battleScale);

engine::Rect ToCanvasRect(const engine::Rect& localRect, engine::Vec2 slotCenterCanvas, float screenScale);
/// For a part that moves with the scale but keeps its size.
engine::Rect CounterScaledCanvasRect(const engine::Rect& localRect, engine::Vec2 slotCenterCanvas, float slotScale);
/// For a slot of the default size.
engine::Rect EnemyIntentCanvasRect(float battleScale, int intentRows, float shrink, engine::Vec2 slotCenterCanvas);
bool FitsInRow(float centerY, float height, float rowHeight);

}  // namespace battle_screen::slot_layout
