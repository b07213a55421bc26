/*
 * Works out the boxes of the shop panel from the item counts and the header's constants. A box is
 * given by centre and size, with x to the right and y upwards from the middle of the panel.
 * Nothing is stored, so LayoutRects can gather for a check the same boxes that CardAt, RowAt and
 * RemoveButton give to whoever builds the panel.
 */
#include "encounters/shop/plain/shop_layout.h"

#include <algorithm>

#include "base/format.h"
#include "battle_screen/cards/card_view.h"

namespace encounters {
namespace {

/// The distance between `count` things that share a span, up to a limit.
float EvenStep(float span, int count, float limit) {
    // Fewer than two things have no gap between them, and the test also avoids a division by zero.
    // Item rows span 180: five of them lie 45 apart, while four would get 60 and are held to 56.
    return count < 2 ? limit : std::min(span / static_cast<float>(count - 1), limit);
}

/// In a centred grid that is filled row by row from the top.
engine::Vec2 GridPoint(int cell, int columns, engine::Vec2 step, float firstRowY) {
    // Centres an odd number of columns. With 5 columns, cell 7 is in column 2, which is 0 steps
    // from the middle, and in row 1.
    const int fromMiddle = cell % columns - columns / 2;
    const int row = cell / columns;
    return {static_cast<float>(fromMiddle) * step.x, firstRowY - static_cast<float>(row) * step.y};
}

}  // namespace

float ShopLayout::ShopCardScale() {
    return battle_screen::CardView::ScaleOf(battle_screen::CardSizeTier::Shop);
}

float ShopLayout::CardSpacing(int cardCount) {
    // One card width is taken off because the span runs between the centres of the outer cards,
    // whose outer halves must still fit in the panel.
    return EvenStep(PanelWidth - CardWhiteBaseSize.x * ShopCardScale(), cardCount, CardSpacingMax);
}

float ShopLayout::CardHalfHeight() {
    return CardWhiteBaseSize.y * ShopCardScale() / 2;
}

float ShopLayout::CardBuyOffsetY() {
    return CardHalfHeight() + CardBuyGap + CardBuyHeight / 2;
}

float ShopLayout::ItemRowStep(int rowCount) {
    return EvenStep(ItemRowFirstY - ItemRowLastY, rowCount, ItemRowStepMax);
}

ShopLayout::CardColumn ShopLayout::CardAt(int index, int cardCount) {
    const float spacing = CardSpacing(cardCount);
    // The first card lies half the whole span left of the middle: three cards 250 apart come to
    // -250, 0 and 250.
    const float x = spacing * static_cast<float>(1 - cardCount) / 2 + spacing * static_cast<float>(index);
    return {.face = {{x, CardY}, CardWhiteBaseSize * ShopCardScale()},
            .buy = {{x, CardY - CardBuyOffsetY()}, {CardBuyWidth, CardBuyHeight}}};
}

ShopLayout::ItemRow ShopLayout::RowAt(int index, int rowCount) {
    const float y = ItemRowFirstY - ItemRowStep(rowCount) * static_cast<float>(index);
    return {.name = {{-160, y + 13}, {760, 28}},
            .effect = {{-160, y - 15}, {760, 24}},
            .icon = {{-600, y}, {40, 40}},
            .buy = {{360, y}, {150, 44}}};
}

PanelBox ShopLayout::RemoveButton(bool freeCardAvailable) {
    // Mirrors the coupon button: centred at -175 and 175 and both 330 wide, the two leave 20
    // between them. Alone, the removal button is centred.
    return {{freeCardAvailable ? -CouponButton.position.x : 0, RemoveButtonY}, CouponButton.size};
}

PanelBox ShopLayout::RemoveCell(int cell) {
    return {GridPoint(cell, RemoveColumns, {RemoveStepX, RemoveStepY}, RemoveFirstRowY), {232, 58}};
}

PanelBox ShopLayout::CouponCell(int cell) {
    return {GridPoint(cell, 5, {300, 120}, 120), {282, 104}};
}

std::vector<NamedBox> ShopLayout::LayoutRects(int cardCount, int rowCount, bool freeCardAvailable) {
    using base::Format;
    std::vector<NamedBox> boxes;
    const auto add = [&](std::string name, const PanelBox& box) { boxes.push_back({std::move(name), box.Area()}); };

    add("标题", Title);
    add("金币行", GoldLine);
    for (int i = 0; i < cardCount; ++i) {
        const CardColumn card = CardAt(i, cardCount);
        add(Format("卡面{}（白边）", i), card.face);
        add(Format("卡下价签{}", i), card.buy);
    }
    for (int i = 0; i < rowCount; ++i) {
        const ItemRow row = RowAt(i, rowCount);
        add(Format("商品名{}", i), row.name);
        add(Format("商品效果{}", i), row.effect);
        add(Format("商品图标{}", i), row.icon);
        add(Format("商品价签{}", i), row.buy);
    }
    add("提示行", Hint);
    add("移除按钮", RemoveButton(freeCardAvailable));
    if (freeCardAvailable) add("白嫖按钮", CouponButton);
    add("离开按钮", LeaveButton);
    if (cardCount <= 0 && rowCount <= 0) add("空店提示", EmptyNotice);
    return boxes;
}

}  // namespace encounters
