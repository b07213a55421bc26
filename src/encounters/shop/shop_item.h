#pragma once

#include <functional>
#include <string>
#include <vector>

#include "run/fwd.h"
#include "run/state/shop_good_kind.h"

namespace encounters {

/// The kind that the run keeps with an open visit, so that a visit taken up again offers the same kinds of goods.
using ShopItemKind = run::ShopGoodKind;

/// One offer of a shop. It never changes: a panel replaces a bought one with its sold copy.
class ShopItem {
public:
    ShopItem(const rules::CardData* card, int price) : ShopItem(ShopItemKind::Card, card, nullptr, {}, price, false) {}
    ShopItem(const rules::RelicData* relic, int price)
        : ShopItem(ShopItemKind::Relic, nullptr, relic, {}, price, false) {}
    ShopItem(rules::CyberPart part, int price) : ShopItem(ShopItemKind::Part, nullptr, nullptr, part, price, false) {}
    ShopItem(ShopItemKind kind, const rules::CardData* card, const rules::RelicData* relic, rules::CyberPart part,
             int price, bool sold)
        : _kind(kind), _card(card), _relic(relic), _part(part), _price(price), _sold(sold) {}

    ShopItemKind Kind() const { return _kind; }
    const rules::CardData* Card() const { return _card; }
    const rules::RelicData* Relic() const { return _relic; }
    rules::CyberPart Part() const { return _part; }
    int Price() const { return _price; }
    bool Sold() const { return _sold; }

    ShopItem AsSold() const { return {_kind, _card, _relic, _part, _price, true}; }
    std::string DisplayName() const;

private:
    ShopItemKind _kind;
    const rules::CardData* _card;
    const rules::RelicData* _relic;
    rules::CyberPart _part;
    int _price;
    bool _sold;
};

using ShopStock = std::vector<ShopItem>;

/// What a visit has used of a shop's one-off services. A visit taken up again after a quit starts from it.
struct ShopServicesUsed {
    bool freeCard = false;
    bool removal = false;
    /// The coupon's five cards, once they have been drawn; empty before.
    run::CardList couponChoices;
};

/// Hands over an item whose price has already been taken.
using PurchaseDelivery = std::function<void(const ShopItem& item, int paid)>;
/// Hands over the card that was picked with the coupon.
using CouponDelivery = std::function<void(const rules::CardData* card)>;
/// Hears of the coupon's cards when they are first drawn.
using CouponDraw = std::function<void(const run::CardList& choices)>;

}  // namespace encounters
