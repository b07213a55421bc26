#pragma once

#include <string>

#include "rules/cards/card_types.h"

// Which cards the forge takes, and what they read when they are drawn as plain cards.
namespace encounters {

/// Neither missing nor empty.
bool IsRealCard(const rules::CardPtr& card);
rules::CardPtr UpgradedCopyOf(const rules::CardInstance& card);

/// The cards that are not yet upgraded for good, in the deck's order.
rules::CardList CollectForgeCandidates(rules::CardList deck);

std::string ForgeCardText(const rules::CardPtr& card);
std::string PreviewCardText(const rules::CardPtr& upgradedCopy);
std::string CompareCardText(const rules::CardPtr& card);

}  // namespace encounters
