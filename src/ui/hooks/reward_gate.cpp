/*
 * Holds one flag, not a count, so a single `Deactivate` opens the gate however often it was
 * activated.
 */
#include "ui/hooks/reward_gate.h"

namespace ui {
namespace {

bool active = false;

}  // namespace

bool RewardGate::IsActive() {
    return active;
}

void RewardGate::Activate() {
    active = true;
}

void RewardGate::Deactivate() {
    active = false;
}

bool RewardGate::Blocks(RewardExitAction action) {
    // The range test relies on the enum's order.
    return active && action >= RewardExitAction::OpenPausePage && action <= RewardExitAction::ReturnToMainMenu;
}

}  // namespace ui
