#pragma once

#include <string>

#include "base/enum_names.h"

namespace run {

/// What a draw is for. Each purpose has a stream of its own, so drawing more for one never shifts another. The numbers
/// enter the streams' seeds and are saved: add new members at the end.
BASE_ENUM(RandomPurpose, MapGeneration, MonsterEncounter, CardReward, RelicReward, ProstheticReward, ShopStock,
          EventOutcome, CardShuffle, Combat, StartingRelic, BossInsight, BossRelicChoice, RelicRandomAssemble);

class RandomPurposes {
public:
    static int Count();
    /// Such a purpose starts afresh in every battle, so that a battle replays whatever was drawn before it.
    static bool IsBattleScoped(RandomPurpose purpose);
    static std::string Describe(RandomPurpose purpose);
};

}  // namespace run
