#pragma once

#include "engine/geometry.h"

namespace encounters {

/// Where the card picker's faces lie, each with a caption below it.
struct CardGrid {
    static constexpr float GridWidth = 1640;
    static constexpr float GridTopY = 244;
    static constexpr float GridBottomY = -310;
    static constexpr float GridCenterY = (GridTopY + GridBottomY) / 2;
    static constexpr float CaptionHeight = 22;
    static constexpr float CaptionGap = 2;
    static constexpr float CellPadding = 8;
    /// On one page.
    static constexpr int MaxCardsDrawn = 35;
    static constexpr int MaxColumns = 12;
    /// The room that a face takes at scale 1.
    static constexpr float CardWhiteWidth = 330;
    static constexpr float CardWhiteHeight = 450;

    int Columns = 1;
    int Rows = 0;
    float CellWidth = GridWidth;
    float CellHeight = GridTopY - GridBottomY;
    float Scale = 0;

    float CardWidth() const { return CardWhiteWidth * Scale; }
    float CardHeight() const { return CardWhiteHeight * Scale; }
    engine::Vec2 CellCenter(int index) const;
    engine::Vec2 CardCenter(int index) const;
    engine::Vec2 CaptionCenter(int index) const;
};

/// The grid that shows this many cards largest; of equally good ones, that with the fewest columns.
CardGrid LayoutCardGrid(int cardCount);

}  // namespace encounters
