#pragma once

#include <string>
#include <vector>

#include "encounters/shop/shop_item.h"
#include "engine/geometry.h"

// The decisions of the shop on the authored layout.
namespace encounters {

inline constexpr int NoSlot = -1;

/// For each item, its ordinal among the slots of its kind, or `NoSlot` when those are all taken.
std::vector<int> AssignSlots(const ShopStock& items, int cardSlots, int relicSlots, int partSlots);
/// The scale at which a card face just fits a slot.
float CardScaleForSlot(engine::Vec2 slotSize);

/// What the player brings to the counter.
struct ShopPurse {
    int gold = 0;
    /// The coupon relic is owned.
    bool freeCardAvailable = false;
    bool freeCardUsed = false;

    /// The coupon pays for the first card of a visit, and for nothing else.
    bool IsFirstCardFree(ShopItemKind kind) const {
        return freeCardAvailable && !freeCardUsed && kind == ShopItemKind::Card;
    }
    int PayPrice(const ShopItem& item) const { return IsFirstCardFree(item.Kind()) ? 0 : item.Price(); }
};

/// What the information area reads.
struct InfoContent {
    std::string title;
    std::string description;
    std::string value;
};

// `selected` is null while nothing is selected.
bool CanBuy(const ShopItem* selected, const ShopPurse& purse);
std::string BuyLabelFor(const ShopItem* selected, const ShopPurse& purse);
InfoContent InfoFor(const ShopItem* selected, const ShopPurse& purse);

}  // namespace encounters
