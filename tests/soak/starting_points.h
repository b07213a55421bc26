#pragma once

#include "base/enum_names.h"
#include "support/driver.h"

namespace soak {

BASE_ENUM(Start, TitlePage, ClueBoard, NameEntry, Dialogue, Inbox, Floor1, Floor2, Floor3, Floor4, Floor5, Floor6,
          Battle, BossBattle, Reward, BossRelics, Shop, CardPicker, Campfire, Ending);

/// Takes a game from its title page to the starting point, cheating past whatever only costs time. The seed decides
/// on which floor and with what cards and relics. False when it did not get there.
[[nodiscard]] bool Reach(Start start, test::Driver& game, int seed);

}  // namespace soak
