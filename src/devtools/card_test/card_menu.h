#pragma once

#include <string_view>

#include "rules/cards/card_types.h"

namespace devtools {

struct TestBench;

/// One fresh copy of each different card in the sandbox's deck, the hand and the piles: by kind, cost and name.
rules::CardList BuildCardMenu(const TestBench& bench);

/// Whether the card's name, id or description contains the search text.
bool MatchFilter(const rules::CardInstance& card, std::string_view filter);

}  // namespace devtools
