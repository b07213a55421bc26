#pragma once

#include "base/enum_names.h"

namespace battle {

/// The side a unit fights on.
BASE_ENUM(Faction, Player, Enemy);

}  // namespace battle
