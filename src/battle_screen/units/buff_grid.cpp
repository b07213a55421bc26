/*
 * Works out a buff bar's grid, pages, cell positions and cell texts from plain numbers, keeping no
 * state. The page functions all rest on BuffsPerPage, so the page count, the cells on a page and
 * the index of a buff agree as long as callers pass the same buff count, columns and rows. Cell
 * positions run down from the bar's top left corner, with y pointing up.
 */
#include "battle_screen/units/buff_grid.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle_screen/units/safe_numbers.h"
#include "rules/buffs/buff_instance.h"

namespace battle_screen::buff_grid {
namespace {

constexpr int SmallestFontSize = 6;

int DivideRoundingUp(int count, int divisor) {
    // Subtracting first avoids the overflow that adding the divisor could cause: 7 by 3 gives 6 /
    // 3 + 1 = 3. The divisor must be positive.
    return count > 0 ? (count - 1) / divisor + 1 : 0;
}

bool NeedsPageCell(int buffCount, int columns, int maxRows) {
    return buffCount > CellsPerPage(columns, maxRows);
}

int BuffsPerPage(int buffCount, int columns, int maxRows) {
    // The page cell costs one place. A grid of 3 by 2 holds 6 buffs without it, but 7 buffs are
    // shown 5 to a page.
    return CellsPerPage(columns, maxRows) - NeedsPageCell(buffCount, columns, maxRows);
}

}  // namespace

int SafeColumns(int columns) {
    return base::Clamp(columns, 1, ColumnsPerRow);
}

int SafeMaxRows(int maxRows) {
    return std::max(maxRows, 1);
}

int ColumnsFor(float barWidth) {
    const float room = SafePositive(barWidth, 0) + FitTolerance;
    // Starts from the most columns and drops one at a time. Leaving FitTolerance aside, a width of
    // 350 gives 4, which need 342, while 5 need 430.
    int columns = ColumnsPerRow;
    while (columns > MinColumns && GridWidth(columns) > room) --columns;
    return columns;
}

float GridWidth(int columns) {
    // The last column has no gap after it: 3 columns take 3 * 88 - 10 = 254.
    return SafeColumns(columns) * RowHeight - CellGap;
}

int RowCount(int buffCount, int columns) {
    return DivideRoundingUp(buffCount, SafeColumns(columns));
}

int CellsPerPage(int columns, int maxRows) {
    // Rows have no upper limit, so the product is kept from overflowing.
    return base::SaturatingMultiply(SafeColumns(columns), SafeMaxRows(maxRows));
}

int PageCount(int buffCount, int columns, int maxRows) {
    const int capacity = BuffsPerPage(buffCount, columns, maxRows);
    // One column and one row with 2 buffs leave a capacity of 0, which must not reach the
    // division. The result is at least 1, even without buffs, so it can serve as a divisor and
    // page 0 exists.
    return capacity > 0 ? std::max(DivideRoundingUp(buffCount, capacity), 1) : 1;
}

int BuffsOnPage(int page, int buffCount, int columns, int maxRows) {
    if (page < 0 || buffCount <= 0) return 0;
    const int capacity = BuffsPerPage(buffCount, columns, maxRows);
    // With 7 buffs at 5 a page, page 1 holds 2, and page 2 comes to -3, which is clamped to 0.
    return base::Clamp(buffCount - base::SaturatingMultiply(page, capacity), 0, capacity);
}

int CellCountOnPage(int page, int buffCount, int columns, int maxRows) {
    const int buffs = BuffsOnPage(page, buffCount, columns, maxRows);
    return buffs > 0 ? buffs + NeedsPageCell(buffCount, columns, maxRows) : 0;
}

int BuffIndexAt(int cellIndex, int page, int buffCount, int columns, int maxRows) {
    if (cellIndex < 0 || cellIndex >= BuffsOnPage(page, buffCount, columns, maxRows)) return -1;
    // A cell that passes the check is on a page that starts inside the list, so this product
    // cannot overflow. Cell 1 of page 1, at 5 a page, is buff 6.
    return cellIndex + page * BuffsPerPage(buffCount, columns, maxRows);
}

std::string PageLabelOf(int page, int buffCount, int columns, int maxRows) {
    const int pages = PageCount(buffCount, columns, maxRows);
    return base::Format("{}/{}", base::Clamp(page, 0, pages - 1) + 1, pages);
}

float BarContentHeight(int buffCount, int columns, int maxRows) {
    // Counted from the whole list and not from the open page: 7 buffs in a grid of 3 by 2 give 2
    // rows, 176 high, on both pages.
    const int rows = RowCount(std::min(CellsPerPage(columns, maxRows), buffCount), columns);
    return rows > 0 ? rows * RowHeight : BarHeight;
}

engine::Vec2 CellAnchoredPosition(int index, float barWidth, int columns) {
    const int column = std::max(index, 0) % SafeColumns(columns);
    const int row = std::max(index, 0) / SafeColumns(columns);
    // The full grid is centred, even when the row is not full. In a bar of 284 with 3 columns,
    // cell 4 is at 88 + 15 = 103 and -88. A bar narrower than the grid gives a negative margin, so
    // the cells stick out equally on both sides.
    return {column * RowHeight + (SafeFinite(barWidth, CellSize) - GridWidth(columns)) / 2, -row * RowHeight};
}

engine::Rect CellRect(int index, float barWidth, int columns) {
    const engine::Vec2 topLeft = CellAnchoredPosition(index, barWidth, columns);
    return {{topLeft.x, topLeft.y - CellSize}, {topLeft.x + CellSize, topLeft.y}};
}

engine::Rect CellIconRect(float cellSize) {
    const engine::Rect badge = CellBadgeRect(cellSize);
    // The badge is as wide as the cell, so its width also gives the cell's top edge. A cell of 78
    // has its icon from 36 to 78.
    return {{0, badge.Height()}, {badge.Width(), badge.Width()}};
}

engine::Rect CellBadgeRect(float cellSize) {
    const float size = SafePositive(cellSize, CellSize);
    return {{0, 0}, {size, std::min(size, BadgeStripHeight)}};
}

std::string GlyphOf(std::string_view displayName) {
    // Decoding first keeps a character of several bytes whole.
    const std::u32string name = base::Decode(base::TrimStart(displayName));
    return name.empty() ? "？" : base::Encode(name.front());
}

std::optional<std::string> BadgeLabel(bool showStacks, bool stacksAreDuration, bool isPermanent, int stacks,
                                      int duration) {
    if (!showStacks) return std::nullopt;
    // A permanent buff has no turns to count, so it shows its stacks, and only from 2 up: "×3",
    // but nothing for 1. Stacks that are a duration count as turns even here.
    if (isPermanent && !stacksAreDuration) {
        return stacks > 1 ? std::optional(base::Format("×{}", stacks)) : std::nullopt;
    }
    const int turns = stacksAreDuration ? stacks : duration;
    return turns > 0 ? std::optional(std::to_string(turns)) : std::nullopt;
}

std::optional<std::string> BadgeOf(const rules::BuffInstance& buff) {
    return BadgeLabel(buff.Data()->ShowStacks(), buff.Data()->StacksAreDuration(), buff.IsPermanent(), buff.Stacks(),
                      buff.Duration());
}

float SafeTextScale(float scale) {
    return SafePositive(scale, 1);
}

int FontSizeFor(int baseSize, float textScale) {
    // A base size of 42 at scale 0.5 gives 21, and 32 at 0.1 would give 3 but is raised to 6.
    return std::max(SmallestFontSize, base::RoundToInt(std::max(baseSize, 1) * SafeTextScale(textScale)));
}

}  // namespace battle_screen::buff_grid
