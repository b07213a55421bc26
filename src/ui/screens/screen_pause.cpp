/*
 * Joins name entry and two screen demands into one answer.
 */
#include "ui/screens/screen_pause.h"

#include "ui/screens/ui_input.h"

namespace ui {

bool ScreenPause::IsHeld() {
    return IsNameEntryOpen() || UIInput::IsGameInputBlocked() || UIInput::IsTimePaused();
}

}  // namespace ui
