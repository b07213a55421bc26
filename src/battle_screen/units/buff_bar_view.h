#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle_screen/units/buff_grid.h"
#include "battle_screen/units/buff_watch.h"
#include "engine/scene/component.h"

namespace battle_screen {

class BuffIconCell;

/// A paged grid of icons that follows one unit's buffs. A click on an icon toggles its description.
class BuffBarView final : public engine::Component {
public:
    /// Hangs a new bar on the host's top or bottom edge, growing away from it; empty without a host. 0 columns are as
    /// many as fit, and a width of 0 is the host's less an inset.
    static engine::Ref<BuffBarView> Attach(engine::Ref<engine::Node> host, std::string name, float offsetY, int columns,
                                           int maxRows, bool aboveHost, float barWidthOverride);

    /// Follows this container, which may be empty, and redraws.
    void Bind(engine::Ref<rules::BuffContainer> container);
    /// Leaves the cells as they are.
    void Unbind();
    /// Also closes the description, if this bar opened it.
    void Refresh();

    engine::Ref<rules::BuffContainer> BoundContainer() const { return _container; }
    int ResolveColumns() const;

private:
    static constexpr float DefaultHostWidth = 160;

    void OnStart() override;
    void OnDestroy() override;

    void CollectActiveBuffs();
    void EnsureCellCount(int count);
    void ShowCell(int index, int columns);
    void HandleCellClicked(const BuffIconCell& cell);
    void HandleOverflowClicked();

    engine::Ref<rules::BuffContainer> _container;
    BuffWatch _watch;
    /// Made on demand, and afterwards only shown or hidden.
    std::vector<engine::Ref<BuffIconCell>> _cells;
    std::vector<std::shared_ptr<rules::BuffInstance>> _activeBuffs;
    float _barWidth = DefaultHostWidth - 2 * buff_grid::SideInset;
    float _hostWidth = DefaultHostWidth;
    float _textScale = 1;
    int _columns = 0;
    int _maxRows = buff_grid::DefaultMaxRows;
    int _page = 0;
};

}  // namespace battle_screen
