#pragma once

#include <string>
#include <string_view>

#include "encounters/shop/shop_item.h"

// The words that both shop panels use.
namespace encounters::shop_text {

inline constexpr std::string_view LogTag = "[商店]";
inline constexpr const char* BuyLabelSoldOut = "已售出";
inline constexpr const char* LeaveLabel = "离开";
inline constexpr const char* RemoveLabelReady = "移除一张牌（免费）";
inline constexpr const char* RemoveLabelUsed = "本次已移除";
inline constexpr const char* RemovePickerTitle = "选择一张牌移除（免费，只这一次）";

std::string KindName(ShopItemKind kind);
/// The effect of a relic or a part; empty for a card, whose face tells it.
std::string DescribeItem(const ShopItem& item);
/// The effect of any offer.
std::string DescriptionOf(const ShopItem& item);

/// Says so when the gold is short.
std::string PriceText(int price, int gold);

}  // namespace encounters::shop_text
