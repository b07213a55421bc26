#pragma once

namespace battle_screen {

/// Lets asset files name this folder's components and assets.
void RegisterClasses();

/// Clears this folder's process-wide state, as the game starts.
void ResetStatics();

}  // namespace battle_screen
