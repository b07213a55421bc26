/*
 * Puts each question to Policy at the moment of the call, with a fixed answer when it is null.
 */
#include "ui/screens/ui_input.h"

#include "ui/screens/ui_state_policy.h"

namespace ui {

bool UIInput::IsTimePaused() {
    // Compares by rank, so a mode above Paused counts as well.
    return Policy && Policy->CurrentTimeMode() >= UITimeMode::Paused;
}

bool UIInput::IsGameInputBlocked() {
    return Policy && Policy->IsGameInputBlocked();
}

bool UIInput::IsUIInteractive() {
    return !Policy || Policy->IsInteractive();
}

UIInputMode UIInput::CurrentMode() {
    return Policy ? Policy->CurrentInputMode() : UIInputMode::GameAndUI;
}

}  // namespace ui
