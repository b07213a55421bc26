#pragma once

#include "rules/cards/card_types.h"

namespace rules {

/// The cards that count as upgraded for the current battle only. It keeps them alive until it is cleared.
class TempCardUpgrades {
public:
    static bool Contains(const CardInstance* card);
    static bool Contains(const CardPtr& card) { return Contains(card.get()); }
    /// False for null and for a card that is marked already.
    static bool Mark(CardPtr card);
    /// Answers how many cards were marked.
    static int Clear();
    static int Count();
    static void ResetStaticsOnLoad() { Clear(); }
};

class CardUpgradeState {
public:
    /// Upgraded, and not marked in `TempCardUpgrades`.
    static bool IsPermanentlyUpgraded(const CardPtr& card);
};

}  // namespace rules
