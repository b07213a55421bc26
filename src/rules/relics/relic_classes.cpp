/*
 * Registers the relic and boss buff classes with the engine in one call, and resets the static
 * state around relics in another.
 */
#include "rules/relics/relic_classes.h"

#include "rules/relics/boss_relic_battle_setup.h"
#include "rules/relics/boss_relic_buffs.h"
#include "rules/relics/boss_relic_data.h"
#include "rules/relics/boss_relic_shuffle_guard.h"
#include "rules/relics/relic_turn_tracker.h"
#include "rules/relics/simple_relic_data.h"
#include "rules/relics/starting_liberation_relic_data.h"

namespace rules {

void RegisterRelicClasses() {
    engine::RegisterClasses<RelicData, RelicErrorData, SimpleRelicData, StartingLiberationRelicData, BossRelicData,
                            BossRelicExtraDrawBuffData, BossRelicCooldownBuffData>();
}

// A relic helper that keeps static values needs a line here, or they outlive this reset.
void ResetRelicStatics() {
    RelicTurnTracker::ResetAll();
    BossRelicBattleSetup::ResetStatics();
    BossRelicShuffleGuard::Clear();
}

}  // namespace rules
