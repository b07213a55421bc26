#pragma once

#include <string>
#include <string_view>

#include "rules/cards/card_types.h"

namespace encounters {

/// What the upgraded form of an offer reads when the upgrade changes neither cost nor main number and the card has no
/// upgraded text of its own to say what it does change.
inline constexpr std::string_view UpgradeWithoutTextNote = "（还没填「升级后描述」）";

/// What an offered card reads when it is drawn as a plain card. Its upgraded form lists what the upgrade changes.
std::string OfferText(const rules::CardData& card, bool offeredUpgraded, bool previewing);

}  // namespace encounters
