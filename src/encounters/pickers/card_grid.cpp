/*
 * Finds the column count that lets a number of cards be drawn largest, and places cards and
 * captions in the cells. `LayoutCardGrid` tries each count through `GridOf`; the position methods
 * then work from the grid it returns.
 */
#include "encounters/pickers/card_grid.h"

#include <algorithm>

#include "battle_screen/cards/card_view.h"
#include "encounters/overlay/overlay.h"

namespace encounters {
namespace {

/// Its scale is not above 0 when the cells leave no room for a card.
CardGrid GridOf(int cardCount, int columns) {
    // The rows are rounded up: 7 cards in 3 columns need (7 + 2) / 3 = 3.
    CardGrid grid{.Columns = columns, .Rows = (cardCount + columns - 1) / columns};
    grid.CellWidth /= static_cast<float>(grid.Columns);
    grid.CellHeight /= static_cast<float>(grid.Rows);
    const float freeWidth = grid.CellWidth - CardGrid::CellPadding;
    const float freeHeight = grid.CellHeight - CardGrid::CaptionHeight - CardGrid::CaptionGap - CardGrid::CellPadding;
    grid.Scale = std::min({freeWidth / CardGrid::CardWhiteWidth, freeHeight / CardGrid::CardWhiteHeight,
                           battle_screen::CardView::ScaleOf(battle_screen::CardSizeTier::Shop)});
    return grid;
}

}  // namespace

CardGrid LayoutCardGrid(int cardCount) {
    constexpr float Tolerance = 0.00001f;
    const int count = std::min(cardCount, CardGrid::MaxCardsDrawn);
    CardGrid best;
    for (int columns = 1; columns <= std::min(count, CardGrid::MaxColumns); ++columns) {
        const CardGrid grid = GridOf(count, columns);
        // On a near tie the earlier grid, with fewer columns, stays, so rounding noise cannot
        // decide. With no cards the loop is skipped and the default grid is returned.
        if (grid.Scale > best.Scale + Tolerance) best = grid;
    }
    return best;
}

engine::Vec2 CardGrid::CellCenter(int index) const {
    if (Columns <= 0 || Rows <= 0 || index < 0) return {};
    // Rows count downwards while y points up, hence the minus. In 3 columns index 4 is column 1 of
    // row 1, and an unfilled last row starts at the left.
    return {RowOffset(index % Columns, Columns, CellWidth), GridCenterY - RowOffset(index / Columns, Rows, CellHeight)};
}

engine::Vec2 CardGrid::CardCenter(int index) const {
    return CellCenter(index) + engine::Vec2{0, (CaptionHeight + CaptionGap) / 2};
}

engine::Vec2 CardGrid::CaptionCenter(int index) const {
    // Card, gap and caption are centred as one block. With heights of 100, 10 and 20 the card
    // rises by 15 and the caption sinks by 55, which leaves the 10 between them.
    return CellCenter(index) - engine::Vec2{0, (CardHeight() + CaptionGap) / 2};
}

}  // namespace encounters
