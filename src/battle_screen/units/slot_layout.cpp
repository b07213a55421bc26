/*
 * Turns a slot's size, scale and head shrink into rectangles for its health, name, intent and
 * buffs. The local rectangles have y upwards and the slot's centre as origin; the canvas functions
 * then scale and move them. EnemyHudShrink finds the factor that the head rectangles take as
 * `shrink`, so the same value must go to health and intent or their gaps no longer match.
 * Everything is computed from the arguments and constants, with no state kept between calls.
 */
#include "battle_screen/units/slot_layout.h"

#include "base/numbers.h"
#include "battle/enemies/enemy_data.h"
#include "battle_screen/units/safe_numbers.h"

namespace battle_screen::slot_layout {

using battle::EnemyData;
using engine::Rect;
using engine::Vec2;

namespace {

// Eight characters of 38 plus two paddings of 6 make 316, within 320; a ninth would make 354 and
// stop the build.
static_assert(IntentBoxWidth() <= IntentMaxBoxWidth);

constexpr Vec2 DefaultSlotTop{0, DefaultSlotWidth / 2};

/// A box that is centred on the slot from side to side.
Rect Band(float width, float bottom, float height) {
    return {{-width / 2, bottom}, {width / 2, bottom + height}};
}

// Swaps the two y edges as it negates them, so that min stays below max: 88 to 128 becomes -128 to
// -88.
Rect MirroredDown(const Rect& rect) {
    return {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
}

}  // namespace

float SafeSlotSide(float side) {
    return SafePositive(side, DefaultSlotWidth);
}

float SafeHudShrink(float shrink) {
    return std::min(SafePositive(shrink, 1), 1.0f);
}

// The name alone is 320 wide, so a slot with a side of 160 still takes at least that much.
float LayoutOccupiedWidth(float slotSide) {
    return std::max(
        {SafeSlotSide(slotSide), EnemyNameWidth, buff_grid::GridWidth(buff_grid::EnemyColumns), IntentBoxWidth()});
}

float EnemyHudShrink(float battleScale, int intentRows, float canvasHeight, float slotCenterCanvasY, float slotSide) {
    const float scale = EnemyData::ClampBattleScale(battleScale);
    const float height = SafePositive(canvasHeight, DefaultCanvasHeight);
    // Canvas y grows upwards, so the room over the slot is what lies between this edge and the
    // canvas height.
    const float slotTop = SafeFinite(slotCenterCanvasY, height / 2) + SafeSlotSide(slotSide) / 2 * scale;
    // Divided by the scale because the stack is measured before scaling. At scale 1, on a canvas
    // of 1000 with the slot's centre at 800, the top is 880 and the room 104; one row needs 54 +
    // 92 = 146, which gives about 0.71.
    const float room = (height - IntentTopMarginCanvas - slotTop) / scale;
    const float need = IntentBoxHeight(intentRows) + AboveSlotStackHeight;
    return base::Clamp(room / need, HudShrinkFloor, 1.0f);
}

float IntentBoxHeight(int rows) {
    return std::max(rows, 1) * IntentLineHeight + 2 * IntentPaddingY;
}

// Shrinks heights and gaps but not widths. For a side of 160 and no shrink, the digits span 88 to
// 128 and the bar 132 to 164, which leaves 8 before the intent at 172.
HpVitalsRects HpVitalsLocalRects(HpVitalsPlacement placement, float slotHeight, float shrink) {
    const float s = SafeHudShrink(shrink);
    const Rect digits =
        Band(HeadHpBarWidth, SafeSlotSide(slotHeight) / 2 + HpDigitsGapAboveSlot * s, HpDigitsHeight * s);
    const Rect bar = Band(HeadHpBarWidth, digits.max.y + HeadHpBarGapAboveDigits * s, HeadHpBarHeight * s);
    if (placement == HpVitalsPlacement::BelowSlot) return {MirroredDown(digits), MirroredDown(bar)};
    return {digits, bar};
}

Rect HeadHpBarLocalRect(float slotHeight, float shrink) {
    return HpVitalsLocalRects(HpVitalsPlacement::AboveSlot, slotHeight, shrink).bar;
}

Rect HeadHpTextLocalRect(float slotHeight, float shrink) {
    return HpVitalsLocalRects(HpVitalsPlacement::AboveSlot, slotHeight, shrink).digits;
}

// The bar's centre is at 148 and the top edge at 80, so this gives 68 upwards.
Vec2 HeadHpBarAnchoredPosition() {
    return HeadHpBarLocalRect(DefaultSlotWidth).Centre() - DefaultSlotTop;
}

Vec2 HeadHpTextAnchoredPosition() {
    return HeadHpTextLocalRect(DefaultSlotWidth).Centre() - DefaultSlotTop;
}

Rect EnemyNameLocalRect(float slotHeight) {
    // Half the extra height is added, since the top edge moves by that much: a side of 200 puts
    // the name at 70, still 30 below the edge.
    const float centreY = EnemyNameCenterY + (SafeSlotSide(slotHeight) - DefaultSlotWidth) / 2;
    return Rect::Around({0, centreY}, {EnemyNameWidth, EnemyNameHeight});
}

Rect EnemyIntentLocalRect(float slotHeight, int intentRows, float shrink) {
    const float s = SafeHudShrink(shrink);
    return Band(IntentBoxWidth(), SafeSlotSide(slotHeight) / 2 + AboveSlotStackHeight * s,
                IntentBoxHeight(intentRows) * s);
}

Rect BuffBarLocalRect(float slotWidth, float slotHeight, float gap, float barHeight) {
    const float width = std::max(SafeSlotSide(slotWidth) - 2 * BuffBarSideInset, 0.0f);
    // A gap of 0 is kept; a negative or non-finite one becomes the default.
    const float safeGap = std::isfinite(gap) && gap >= 0 ? gap : BuffBarGapBelowSlot;
    return MirroredDown(
        Band(width, SafeSlotSide(slotHeight) / 2 + safeGap, SafePositive(barHeight, buff_grid::BarHeight)));
}

Rect BuffGridLocalRect(float slotWidth, float slotHeight, float gap, int columns, int rows) {
    // Only the vertical span of this bar is used; the grid's width comes from its columns.
    const Rect bar = BuffBarLocalRect(slotWidth, slotHeight, gap, buff_grid::SafeMaxRows(rows) * buff_grid::RowHeight);
    return Band(buff_grid::GridWidth(columns), bar.min.y, bar.Height());
}

Vec2 SlotScaleVector(float slotScale) {
    return Vec2{1, 1} * EnemyData::ClampBattleScale(slotScale);
}

// Does not clamp, so pass the scale the slot is really drawn at. A scale of 2 gives 0.5; zero,
// negative or NaN gives 1.
float CounterTextScale(float slotScale) {
    return slotScale > 0 ? 1 / slotScale : 1;
}

float IntentNetScale(float battleScale) {
    return std::min(EnemyData::ClampBattleScale(battleScale), 1.0f);
}

float IntentTextLocalScale(float battleScale) {
    return IntentNetScale(battleScale) / EnemyData::ClampBattleScale(battleScale);
}

Rect ToCanvasRect(const Rect& localRect, Vec2 slotCenterCanvas, float screenScale) {
    const float scale = SafePositive(screenScale, 1);
    return {slotCenterCanvas + localRect.min * scale, slotCenterCanvas + localRect.max * scale};
}

Rect CounterScaledCanvasRect(const Rect& localRect, Vec2 slotCenterCanvas, float slotScale) {
    return Rect::Around(ToCanvasRect(localRect, slotCenterCanvas, slotScale).Centre(), localRect.Size());
}

// Here `shrink` moves the box's centre only; its size is the full box times the net scale.
Rect EnemyIntentCanvasRect(float battleScale, int intentRows, float shrink, Vec2 slotCenterCanvas) {
    const Rect local = EnemyIntentLocalRect(DefaultSlotWidth, intentRows, shrink);
    return Rect::Around(ToCanvasRect(local, slotCenterCanvas, EnemyData::ClampBattleScale(battleScale)).Centre(),
                        Vec2{IntentBoxWidth(), IntentBoxHeight(intentRows)} * IntentNetScale(battleScale));
}

// The row is centred on 0: a part 40 high in a row of 100 may be up to 30 off centre, plus the
// tolerance.
bool FitsInRow(float centerY, float height, float rowHeight) {
    return std::abs(centerY) + height / 2 <= rowHeight / 2 + FitTolerance;
}

}  // namespace battle_screen::slot_layout
