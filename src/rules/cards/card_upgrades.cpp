/*
 * Keeps one program-wide list of the cards upgraded for this battle, each at most once, and tells
 * them from cards upgraded for good.
 */
#include "rules/cards/card_upgrades.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "rules/cards/card_instance.h"

namespace rules {

namespace {
CardList upgraded;
}

bool TempCardUpgrades::Contains(const CardInstance* card) {
    return std::ranges::any_of(upgraded, [card](const CardPtr& marked) { return marked.get() == card; });
}

bool TempCardUpgrades::Mark(CardPtr card) {
    if (!card || Contains(card)) return false;
    upgraded.push_back(std::move(card));
    return true;
}

// Only the marks go. A card whose `IsUpgraded` still holds afterwards counts as permanently
// upgraded.
int TempCardUpgrades::Clear() {
    return base::Count(std::exchange(upgraded, {}));
}

int TempCardUpgrades::Count() {
    return base::Count(upgraded);
}

bool CardUpgradeState::IsPermanentlyUpgraded(const CardPtr& card) {
    return card && card->IsUpgraded() && !TempCardUpgrades::Contains(card);
}

}  // namespace rules
