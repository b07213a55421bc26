#pragma once

#include "ui/screens/ui_state.h"

namespace ui {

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
