#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace rules {
class BuffInstance;
}

// The arithmetic of a buff bar: its grid, its pages and the texts on its cells. Columns count as 1 to 6 and rows as at
// least 1, whatever is passed.
namespace battle_screen::buff_grid {

/// The height of a bar that shows no cell.
inline constexpr float BarHeight = 24;
inline constexpr int ColumnsPerRow = 6;
/// The fewest that are chosen automatically.
inline constexpr int MinColumns = 3;
inline constexpr float CellSize = 78;
inline constexpr float CellGap = 10;
inline constexpr float RowHeight = CellSize + CellGap;
inline constexpr float BadgeStripHeight = 36;
/// Between a bar and each side of its host.
inline constexpr float SideInset = 8;

/// 0 columns are as many as fit.
inline constexpr int PlayerColumns = 0;
inline constexpr int PlayerMaxRows = 2;
inline constexpr int EnemyColumns = 3;
inline constexpr int EnemyMaxRows = 1;
inline constexpr int DefaultMaxRows = 1;

int SafeColumns(int columns);
int SafeMaxRows(int maxRows);
int ColumnsFor(float barWidth);
float GridWidth(int columns);
int RowCount(int buffCount, int columns);

// When the buffs do not fit on one page, the last cell of every page turns it.

int CellsPerPage(int columns, int maxRows);
int PageCount(int buffCount, int columns, int maxRows);
int BuffsOnPage(int page, int buffCount, int columns, int maxRows);
int CellCountOnPage(int page, int buffCount, int columns, int maxRows);
/// -1 for the page cell and beyond.
int BuffIndexAt(int cellIndex, int page, int buffCount, int columns, int maxRows);
/// Such as "1/3".
std::string PageLabelOf(int page, int buffCount, int columns, int maxRows);
/// A shorter last page keeps the height of a full one.
float BarContentHeight(int buffCount, int columns, int maxRows);

/// From the bar's top left corner to the cell's.
engine::Vec2 CellAnchoredPosition(int index, float barWidth, int columns);
engine::Rect CellRect(int index, float barWidth, int columns);
/// These two are measured from the cell's bottom left corner.
engine::Rect CellIconRect(float cellSize);
engine::Rect CellBadgeRect(float cellSize);

/// What stands in for a missing icon: the name's first visible character.
std::string GlyphOf(std::string_view displayName);
std::optional<std::string> BadgeLabel(bool showStacks, bool stacksAreDuration, bool isPermanent, int stacks,
                                      int duration);
std::optional<std::string> BadgeOf(const rules::BuffInstance& buff);

float SafeTextScale(float scale);
int FontSizeFor(int baseSize, float textScale);

}  // namespace battle_screen::buff_grid
