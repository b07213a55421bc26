/*
 * Starts the general driver with the game's own startup hooks.
 */
#include "support/game/game_driver.h"

namespace test {

GameDriver::GameDriver(std::string_view firstScene, WindowSize size) : Driver(size, app::GameHooks(), firstScene) {}

}  // namespace test
