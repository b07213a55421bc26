/*
 * Ties the layout's information area to the rules for the shelf. Bind finds the labels and the buy
 * button and sets the texts in their fixed boxes; Show then writes what the rules answer for the
 * selection and purse it is given. Before Bind has succeeded the references are empty and Show
 * changes nothing.
 */
#include "encounters/shop/shelf/shop_info_area.h"

#include "ui/text/reward_text.h"

namespace encounters {
namespace {

using namespace shop_binding;

constexpr const char* InfoNode = "Infor";
constexpr const char* NameNode = "Name";
constexpr const char* DescNode = "Desc";
constexpr const char* ValueNode = "Value";
constexpr const char* BuyNode = "Buy";

void PlaceText(engine::Ref<engine::Label> label, const PanelBox& box, float fontSize) {
    if (!label) return;
    label->Owner().transform.Place(engine::anchor::Centre, engine::anchor::Centre, box.position, box.size);
    label->fontSize = fontSize;
}

}  // namespace

// The three text boxes are the ones applied on binding. The button's is only the expected one, as
// nothing here moves the button.
std::vector<NamedBox> ShopInfoArea::InfoLayoutRects() {
    return {
        {NameNode, NameBox.Area()}, {DescNode, DescBox.Area()}, {ValueNode, ValueBox.Area()}, {BuyNode, BuyBox.Area()}};
}

bool ShopInfoArea::Bind(engine::Ref<engine::Node> layout, std::function<void()> buy) {
    // The names below are searched for inside this area, so a "Name" or "Buy" elsewhere in the
    // layout is not picked up.
    const engine::Ref<engine::Node> area = FindDeep(layout, InfoNode);
    _buy = FindButton(area, BuyNode);
    // A missing area also gives an empty button, so one test covers both; the warning then names
    // the part that is absent.
    if (!_buy) {
        ReportMissingNode(area ? "Infor/Buy" : InfoNode);
        return false;
    }
    _buy.button->OnClick(std::move(buy));
    _titleText = FindText(area, NameNode);
    _descText = FindText(area, DescNode);
    _valueText = FindText(area, ValueNode);
    LayoutInfoTexts();
    return true;
}

// Button state and label come from the same item and purse. Nothing is remembered, so a change of
// selection, gold or coupon needs another call.
void ShopInfoArea::Show(const ShopItem* selected, const ShopPurse& purse) const {
    const InfoContent info = InfoFor(selected, purse);
    ShowText(_titleText, info.title, ui::PanelInk::Ink);
    ShowText(_descText, info.description, ui::PanelInk::Ink);
    ShowText(_valueText, info.value, ui::PanelInk::Ink);
    _buy.Show(CanBuy(selected, purse), BuyLabelFor(selected, purse));
}

// Overrides the authored position, size and font size of each text that was found.
void ShopInfoArea::LayoutInfoTexts() const {
    PlaceText(_titleText, NameBox, NameFontSize);
    PlaceText(_descText, DescBox, DescFontSize);
    PlaceText(_valueText, ValueBox, ValueFontSize);
    // The effect breaks its lines as every other label does, in its own font and over its whole box.
    if (_descText) _descText->wrap = true;
}

}  // namespace encounters
