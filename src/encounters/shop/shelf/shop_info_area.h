#pragma once

#include <vector>

#include "encounters/shop/panel_box.h"
#include "encounters/shop/shelf/layout_binding.h"
#include "encounters/shop/shelf/shelf_rules.h"

namespace encounters {

/// The part of the authored layout that tells the selected item's name, effect and price, above the buy button.
class ShopInfoArea {
public:
    static constexpr PanelBox NameBox{{-121, 278}, {200, 50}};
    static constexpr PanelBox DescBox{{0, 90}, {440, 230}};
    static constexpr PanelBox ValueBox{{90, -63}, {200, 50}};
    /// Where the layout is expected to have put the button.
    static constexpr PanelBox BuyBox{{1, -226}, {250, 120}};
    static constexpr float NameFontSize = 40;
    static constexpr float DescFontSize = 26;
    static constexpr float ValueFontSize = 40;
    /// In characters.
    static constexpr int DescWrapWidth = 17;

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
