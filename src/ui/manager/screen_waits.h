#pragma once

#include <functional>
#include <string>

#include "ui/screens/ui_router.h"

// Routines that watch a screen's transition, on the real clock, and warn when it takes too long.
namespace ui {

/// The live screen that is waited for; empty while there is none.
using ScreenLookup = std::function<UIRouter::Screen()>;

/// Completes `shown` with the screen, or with none when the time runs out or the routine is stopped.
engine::Routine WatchUntilShown(std::string id, ScreenLookup lookup, float timeoutSeconds,
                                AsyncResult<UIRouter::Screen> shown);

engine::Routine WarnUnlessShown(std::string id, AsyncResult<UIRouter::Screen> shown);

/// A screen that is released instead counts as hidden.
engine::Routine WatchUntilHidden(std::string id, UIRouter::Screen screen, float timeoutSeconds);

}  // namespace ui
