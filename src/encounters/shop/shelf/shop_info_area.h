#pragma once

#include <vector>

#include "encounters/shop/panel_box.h"
#include "encounters/shop/shelf/layout_binding.h"
#include "encounters/shop/shelf/shelf_rules.h"

namespace encounters {

/// The part of the authored layout that tells the selected item's name, effect and price, above the buy button.
class ShopInfoArea {
public:
    static constexpr float NameX = -121, NameY = 278, NameWidth = 200, NameHeight = 50;
    static constexpr float DescX = 0, DescY = 90, DescWidth = 440, DescHeight = 230;
    static constexpr float ValueX = 90, ValueY = -63, ValueWidth = 200, ValueHeight = 50;
    /// Where the layout is expected to have put the button.
    static constexpr float BuyX = 1, BuyY = -226, BuyWidth = 250, BuyHeight = 120;
    static constexpr PanelBox NameBox{{NameX, NameY}, {NameWidth, NameHeight}};
    static constexpr PanelBox DescBox{{DescX, DescY}, {DescWidth, DescHeight}};
    static constexpr PanelBox ValueBox{{ValueX, ValueY}, {ValueWidth, ValueHeight}};
    static constexpr PanelBox BuyBox{{BuyX, BuyY}, {BuyWidth, BuyHeight}};
    static constexpr float NameFontSize = 40;
    static constexpr float DescFontSize = 26;
    static constexpr float ValueFontSize = 40;

    static std::vector<NamedBox> InfoLayoutRects();

    /// False, with a warning, when the area or its button is missing. A missing text is merely not shown.
    bool Bind(engine::Ref<engine::Node> layout, std::function<void()> buy);
    void Show(const ShopItem* selected, const ShopPurse& purse) const;

private:
    void LayoutInfoTexts() const;

    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _descText;
    engine::Ref<engine::Label> _valueText;
    shop_binding::LabelledButton _buy;
};

}  // namespace encounters
