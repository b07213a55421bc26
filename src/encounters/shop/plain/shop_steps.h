#pragma once

#include "encounters/shop/plain/shop_widgets.h"
#include "encounters/shop/shop_item.h"
#include "rules/cards/card_types.h"

// The two lists that the panel built in code lays over its stock. Each call builds its container anew and shows it;
// "取消" hides it again.
namespace encounters {

inline constexpr engine::Color CouponButtonColor{0.24f, 0.34f, 0.46f, 1};

/// One page of the run's deck, with buttons that turn to the others.
void ShowRemoveStep(const ShopWidgets& step, int page, const std::function<void(rules::CardPtr)>& choose);

void ShowFreeCardStep(const ShopWidgets& step, const run::CardList& choices, const CouponDelivery& choose);

}  // namespace encounters
