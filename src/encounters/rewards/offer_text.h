#pragma once

#include <string>

#include "rules/cards/card_types.h"

namespace encounters {

/// What an offered card reads when it is drawn as a plain card. Its upgraded form lists what the upgrade changes.
std::string OfferText(const rules::CardData& card, bool offeredUpgraded, bool previewing);

}  // namespace encounters
