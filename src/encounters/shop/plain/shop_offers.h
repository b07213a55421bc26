#pragma once

#include "encounters/shop/plain/shop_layout.h"
#include "encounters/shop/plain/shop_widgets.h"
#include "encounters/shop/shop_item.h"

namespace encounters {

/// Draws the stock of the panel that is built in code: a row of cards, and a line for each relic and part.
class ShopOffers {
public:
    using BuyHandler = std::function<void(int itemIndex)>;

    void Build(const ShopWidgets& widgets, const ShopStock& items, const BuyHandler& buy);
    /// Shows what is sold and what the gold can pay for. `items` is the stock that was built, as it stands now.
    void RefreshButtons(const ShopStock& items, int gold) const;

private:
    struct Offer {
        Overlay::TextButton buy;
        /// A card has neither.
        engine::Ref<engine::Label> name;
        engine::Ref<engine::Label> effect;
    };

    static Offer BuildRow(const ShopWidgets& widgets, const ShopItem& item, int itemIndex,
                          const ShopLayout::ItemRow& row);

    /// By item index.
    std::vector<Offer> _offers;
};

}  // namespace encounters
