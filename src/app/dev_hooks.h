#pragma once

#include "engine/engine.h"

namespace app {

/// The game as the developer executable plays any scene: a development build with the list of debug commands, in which
/// a floor scene's run is on that floor.
engine::StartupHooks DevHooks();

}  // namespace app
