#pragma once

#include "ui/screens/ui_state.h"

namespace ui {

/// Real seconds within which a second click or tap belongs to the first, as a double click. The window library counts
/// two clicks up to about half a second apart as one; a double tap is quicker still.
inline constexpr double DoubleClickSeconds = 0.5;

class UIStatePolicy;

/// Tells game code what the open screens demand. It blocks nothing itself. Without a screen manager it answers as if no
/// screen were open.
class UIInput {
public:
    /// The current screen manager's, which sets and clears it.
    static inline const UIStatePolicy* Policy = nullptr;

    static bool IsTimePaused();
    static bool IsGameInputBlocked();
    static bool IsUIInteractive();
    static UIInputMode CurrentMode();
};

}  // namespace ui
