/*
 * Takes a card from idle to pending, then back to idle on cancel or on to committed, which only
 * Clear leaves.
 */
#include "encounters/campfire/forge_confirm_state.h"

#include "encounters/campfire/forge_rules.h"

namespace encounters {

bool ForgeConfirmState::TryOpen(rules::CardPtr card) {
    if (!IsRealCard(card) || _phase != Phase::Idle) return false;
    // The copy is made before the move below empties the parameter.
    _previewCard = UpgradedCopyOf(*card);
    _card = std::move(card);
    _phase = Phase::Pending;
    return true;
}

bool ForgeConfirmState::Cancel() {
    if (!IsOpen()) return false;
    Clear();
    return true;
}

rules::CardPtr ForgeConfirmState::TryCommit() {
    if (!IsOpen()) return nullptr;
    _previewCard = nullptr;
    _phase = Phase::Committed;
    return _card;
}

}  // namespace encounters
