#pragma once

#include <optional>

#include "encounters/overlay/overlay.h"
#include "encounters/shop/free_removal.h"
#include "encounters/shop/plain/shop_offers.h"
#include "encounters/shop/shop_item.h"

namespace encounters {

/// The shop panel that needs no authored layout. It takes the gold and leaves handing over the goods to its opener.
/// A visit also offers one free removal and, with the coupon relic, one free card out of five.
class ShopPanel final : public Overlay {
public:
    /// When set, it runs in place of building the content.
    static inline Callback buildUiForCheck;

    /// A visit taken up again passes what it had used and drawn; `onRemoved` hears of the free removal and
    /// `onFreeCardsDrawn` of the coupon's cards when they are first drawn.
    static engine::Ref<ShopPanel> Open(ShopStock items, PurchaseDelivery onBought, Callback onClosed,
                                       const engine::Sprite* background = nullptr,
                                       const engine::Sprite* buttonSprite = nullptr,
                                       const rules::CardRewardPool* freeCardPool = nullptr,
                                       CouponDelivery onFreeCardTaken = {}, ShopServicesUsed used = {},
                                       Callback onRemoved = {}, CouponDraw onFreeCardsDrawn = {});
    static engine::Ref<ShopPanel> Instance() { return FindOpen<ShopPanel>(); }

    ShopPanel();

    const ShopStock& Items() const { return _items; }

    // What the buttons do.

    /// The sale stands even when its delivery throws.
    void Buy(int index);
    void EnterRemoveStep();
    void RemoveChosen(rules::CardPtr card);
    void EnterFreeCardStep();
    void TakeFreeCard(const rules::CardData* card);

private:
    void OnClosing() override {
        _onBought = nullptr;
        _onRemoved = nullptr;
        _onFreeCardsDrawn = nullptr;
    }

    void BuildUi();
    void BuildServiceButtons(const ShopWidgets& widgets);
    const run::CardList& FreeCardChoices();
    void HideSteps() const;
    void RefreshGold() const;
    void RefreshButtons() const;

    ShopStock _items;
    PurchaseDelivery _onBought;
    ShopOffers _offers;
    engine::Ref<engine::Label> _goldLine;

    FreeRemoval _removal;
    Callback _onRemoved;
    TextButton _removeButton;
    engine::Ref<engine::Node> _removeStep;

    const rules::CardRewardPool* _freeCardPool = nullptr;
    CouponDelivery _onFreeCardTaken;
    CouponDraw _onFreeCardsDrawn;
    /// Rolled once, so that cancelling does not bring other cards.
    std::optional<run::CardList> _freeCardChoices;
    bool _freeCardUsed = false;
    /// Both are empty without the coupon relic.
    TextButton _freeCardButton;
    engine::Ref<engine::Node> _freeCardStep;
};

}  // namespace encounters
