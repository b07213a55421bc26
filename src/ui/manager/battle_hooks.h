#pragma once

// What a battle asks of the screen manager. The battle lies below this folder and reaches them through its launch
// hooks.
namespace ui {

/// Makes the scene's manager if need be and switches its activity log. False when none can be had.
bool EnsureScreenManager(bool logActivity);

/// Also calls off an open that is still queued. It never makes a manager.
void CloseBattleScreen();

}  // namespace ui
