/*
 * Runs the game in a window from its first scene, with the standard folders.
 */
#include "app/game.h"
#include "engine/platform/main_loop.h"

int main() {
    return engine::RunInWindow(
        {.folders = engine::Folders::Standard(), .firstScene = std::string(app::FirstScene), .hooks = app::GameHooks()},
        "Velloran");
}
