/*
 * Shows a unit's active buffs as pages of icon cells hung on a host node. A new container, the
 * watch's callback and a page turn all lead to Refresh, which rereads the active buffs, corrects
 * the page and refills the cells. The cells hand their clicks back to the bar, which toggles a
 * description or turns the page.
 */
#include "battle_screen/units/buff_bar_view.h"

#include "base/format.h"
#include "battle_screen/units/buff_icon_cell.h"
#include "battle_screen/units/buff_tooltip_view.h"
#include "battle_screen/units/safe_numbers.h"
#include "engine/widgets/builders.h"
#include "rules/buffs/buff_container.h"

namespace battle_screen {

using namespace buff_grid;
using engine::Ref;

Ref<BuffBarView> BuffBarView::Attach(Ref<engine::Node> host, std::string name, float offsetY, int columns, int maxRows,
                                     bool aboveHost, float barWidthOverride) {
    if (!host) return {};
    const float edge = aboveHost ? 1 : 0;
    // Anchor and pivot take opposite vertical edges, top against bottom, which is what makes added
    // rows grow away from the host.
    const engine::Transform place{
        .position = {0, offsetY}, .anchorMin = {0, edge}, .anchorMax = {1, edge}, .pivot = {0.5f, 1 - edge}};
    const Ref<BuffBarView> bar = engine::MakeNode(host, std::move(name), place)->Add<BuffBarView>();
    bar->_columns = columns;
    bar->_maxRows = SafeMaxRows(maxRows);
    bar->_hostWidth = SafePositive(host->LocalRect().Width(), DefaultHostWidth);
    const float width = barWidthOverride > 0 ? barWidthOverride : bar->_hostWidth - 2 * SideInset;
    // A host 80 wide leaves 64 between the insets, so the bar is raised to the width of one cell,
    // 78.
    bar->_barWidth = std::max(SafeFinite(width, CellSize), CellSize);
    bar->Refresh();
    return bar;
}

void BuffBarView::Bind(Ref<rules::BuffContainer> container) {
    // Binding the same container again keeps the open page; only a different one starts over at
    // page 0 with a new watch.
    if (container != _container) {
        _container = container;
        _page = 0;
        _watch.Start(container, [this] { Refresh(); });
    }
    Refresh();
}

void BuffBarView::Unbind() {
    _watch.Stop();
    _container = {};
}

void BuffBarView::Refresh() {
    BuffTooltipView::CloseIfOwner(this);
    CollectActiveBuffs();
    const int buffCount = base::Count(_activeBuffs);
    const int columns = ResolveColumns();
    // Buffs may have run out since the last redraw. With 3 columns and 1 row, 4 buffs make 2
    // pages, but 3 buffs make 1, so page 1 falls back to 0.
    if (_page >= PageCount(buffCount, columns, _maxRows)) _page = 0;

    const int cellCount = CellCountOnPage(_page, buffCount, columns, _maxRows);
    EnsureCellCount(cellCount);
    // This runs over all the cells made so far, so that those left from a fuller page are hidden.
    for (int i = 0; i < base::Count(_cells); ++i) {
        _cells[i]->Owner().SetActive(i < cellCount);
        if (i < cellCount) ShowCell(i, columns);
    }
    // The anchors span the host, so the width is given as a difference: a bar of 284 on a host of
    // 300 gets -16.
    Owner().transform.size = {_barWidth - _hostWidth, BarContentHeight(buffCount, columns, _maxRows)};
}

int BuffBarView::ResolveColumns() const {
    return _columns > 0 ? SafeColumns(_columns) : ColumnsFor(_barWidth);
}

void BuffBarView::OnStart() {
    // Cells filled before this used the earlier scale, hence the redraw.
    _textScale = SafeTextScale(Owner().WorldScale().x);
    Refresh();
}

void BuffBarView::OnDestroy() {
    BuffTooltipView::CloseIfOwner(this);
    Unbind();
}

void BuffBarView::CollectActiveBuffs() {
    _activeBuffs.clear();
    if (!_container) return;
    for (const auto& buff : _container->Buffs()) {
        if (buff->IsActive()) _activeBuffs.push_back(buff);
    }
}

void BuffBarView::EnsureCellCount(int count) {
    while (base::Count(_cells) < count) {
        _cells.push_back(BuffIconCell::Create(&Owner(), base::Format("Buff图标_{}", _cells.size())));
    }
}

void BuffBarView::ShowCell(int index, int columns) {
    BuffIconCell& cell = *_cells[index];
    cell.SetCellLayout(CellAnchoredPosition(index, _barWidth, columns), CellSize);

    const int buffCount = base::Count(_activeBuffs);
    const int buffIndex = BuffIndexAt(index, _page, buffCount, columns, _maxRows);
    // The cell after the page's last buff has no buff index and becomes the page cell.
    if (buffIndex < 0) {
        cell.ApplyOverflow(BuffIconCell::OverflowGlyph, PageLabelOf(_page, buffCount, columns, _maxRows), _textScale,
                           [this](BuffIconCell&) { HandleOverflowClicked(); });
        return;
    }
    const auto& buff = _activeBuffs[buffIndex];
    cell.Apply(buff, GlyphOf(buff->Data()->DisplayName()), BadgeOf(*buff).value_or(""), _textScale,
               [this](BuffIconCell& clicked) { HandleCellClicked(clicked); });
}

void BuffBarView::HandleCellClicked(const BuffIconCell& cell) {
    // The bar passes itself as the owner, which lets its later CloseIfOwner calls find this
    // description.
    if (cell.BoundBuff()) BuffTooltipView::Toggle(cell.BoundBuff(), cell.IconRect(), this);
}

void BuffBarView::HandleOverflowClicked() {
    const int pages = PageCount(base::Count(_activeBuffs), ResolveColumns(), _maxRows);
    if (pages < 2) return;
    // The last page leads back to the first.
    _page = (_page + 1) % pages;
    Refresh();
}

}  // namespace battle_screen
