#pragma once

#include <string>
#include <string_view>

#include "base/log.h"
#include "encounters/shop/shop_item.h"

namespace encounters {

/// Hands a shop's goods to the run and writes the shop's log lines. A panel keeps its own copy, so what was paid for
/// arrives whatever has become of the shop's object.
class ShopClerk {
public:
    ShopClerk(std::string shopName, bool logs) : _shopName(std::move(shopName)), _logs(logs) {}

    void Deliver(const ShopItem& item, int paid) const;
    void DeliverCoupon(const rules::CardData* card) const;

    void Log(std::string_view text, base::LogLevel level = base::LogLevel::Info) const;

private:
    void DeliverPart(rules::CyberPart part, int paid) const;
    void DeliverCard(const ShopItem& item, int paid) const;

    std::string _shopName;
    bool _logs;
};

}  // namespace encounters
