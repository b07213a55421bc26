#pragma once

#include "encounters/overlay/overlay.h"
#include "encounters/shop/free_removal.h"
#include "encounters/shop/shelf/shop_info_area.h"
#include "encounters/shop/shelf/shop_shelf.h"

namespace encounters {

/// The usual shop panel, on the authored layout: the player selects an item on the shelf and buys it in the
/// information area. A visit offers one free removal, and with the coupon relic its first card costs nothing.
class ShopTemplatePanel final : public Overlay {
public:
    /// Below the card picker that the removal opens.
    static constexpr int SortingOrder = 31900;
    static constexpr float DimAlpha = 0.82f;

    /// Empty when the layout is missing or unusable: nothing is open then, and no callback will ever come. A visit
    /// taken up again passes what it had used; `onRemoved` hears of the free removal.
    static engine::Ref<ShopTemplatePanel> TryOpen(ShopStock items, PurchaseDelivery onBought, Callback onClosed,
                                                  ShopServicesUsed used = {}, Callback onRemoved = {});
    static engine::Ref<ShopTemplatePanel> Instance() { return FindOpen<ShopTemplatePanel>(); }

    ShopTemplatePanel();

    const ShopStock& Items() const { return _items; }

    // What the buttons do.

    void Select(int itemIndex);
    /// A sale whose delivery throws is taken back.
    void BuySelected();
    void OpenRemovePicker();
    void RemoveCardChosen(rules::CardPtr card);

private:
    void OnClosing() override {
        _onBought = nullptr;
        _onRemoved = nullptr;
    }

    bool Build();
    bool BindCanvas();
    bool BindLeaveButton();
    void BindRemoveButton();
    void LogPanelSummary() const;

    const ShopItem* Selected() const;
    ShopPurse Purse() const;
    /// False when the delivery threw.
    bool Deliver(const ShopItem& item, int paid) const;
    void Refresh() const;

    ShopStock _items;
    PurchaseDelivery _onBought;
    Callback _onRemoved;
    int _selectedIndex = -1;
    bool _freeCardUsed = false;
    FreeRemoval _removal;

    /// The information area names the gold only until something is selected.
    engine::Ref<engine::Label> _goldLine;
    ShopShelf _shelf;
    ShopInfoArea _info;
    /// Empty when the layout offers no removal.
    shop_binding::LabelledButton _removeButton;
};

}  // namespace encounters
