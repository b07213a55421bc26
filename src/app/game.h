#pragma once

#include "engine/engine.h"

namespace app {

inline constexpr std::string_view FirstScene = "TitlePage";

/// The whole game as start-up hooks: its classes, the order in which its parts start, and the calls that lead from a
/// lower folder to a higher one.
engine::StartupHooks GameHooks();

}  // namespace app
