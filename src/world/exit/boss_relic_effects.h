#pragma once

#include <functional>

#include "run/fwd.h"

namespace world {

/// Does what a boss relic does the moment it is picked. `done` is called once: at once, or when the last of the
/// effect's panels closes.
void ApplyBossRelicEffect(const rules::RelicData& relic, std::function<void()> done);

}  // namespace world
