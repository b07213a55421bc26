/*
 * Extends the game's own start-up hooks: marking the development build comes last among the
 * resets, and the two debug steps follow the game's after-first-scene steps.
 */
#include "app/dev_hooks.h"

#include "app/game.h"
#include "devtools/debug_command_list.h"
#include "devtools/throw_away_run.h"
#include "engine/application.h"

namespace app {

engine::StartupHooks DevHooks() {
    engine::StartupHooks hooks = GameHooks();
    hooks.reset.push_back(engine::Application::MarkAsDevelopmentBuild);
    hooks.afterFirstScene.push_back(devtools::DebugCommandList::Bootstrap);
    hooks.afterFirstScene.push_back(devtools::ThrowAwayRun::PlaceOnSceneFloor);
    return hooks;
}

}  // namespace app
