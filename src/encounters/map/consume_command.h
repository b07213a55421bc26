#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace encounters {

/// The developer command of any one-shot floor object: marks its node as used up and loads the scene again, to show
/// that it stays away. `logTag` must outlive the command.
engine::DebugCommand ConsumeAndReloadCommand(engine::Component& oneShot, std::string_view logTag);

}  // namespace encounters
