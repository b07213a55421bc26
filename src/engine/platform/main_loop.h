#pragma once

#include "engine/engine.h"

namespace engine {

/// Opens a window and plays in real time until the game quits. Answers the process's exit code.
int RunInWindow(EngineSettings settings, std::string title);

}  // namespace engine
