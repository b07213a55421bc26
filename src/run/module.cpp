/*
 * Registers the run's engine classes and returns its static state to the start, so that nothing
 * carries over from an earlier game.
 */
#include "run/module.h"

#include "run/random/random_manager.h"
#include "run/random/rng_source.h"
#include "run/rewards/relic_pool.h"
#include "run/state/run_starter.h"
#include "run/state/run_state.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"

namespace run {

void RegisterClasses() {
    engine::RegisterClasses<RandomManager, RelicPool, RunStarter>();
}

void ResetStatics() {
    RunState::ResetStaticsOnLoad();
    RunStarter::ClearReadStateForLocked = nullptr;
    // Positions left staged would be taken by a later run that happens to have the same seed.
    RunRandom::ClearStagedRestore();
    RandomManager::ResetStatics();
    RngSource::ResetStatics();
    GameProgress::ResetStatics();
    GameMetaFlag::ResetStatics();
    PlayerName::ResetStatics();
}

}  // namespace run
