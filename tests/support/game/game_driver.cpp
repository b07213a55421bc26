#include "support/game/game_driver.h"

#include "encounters/overlay/overlay.h"

namespace test {

GameDriver::GameDriver(std::string_view firstScene, WindowSize size) : Driver(size, app::GameHooks(), firstScene) {
    // A player reads an overlay's new page before pressing on it.
    holdsPresses = &encounters::Overlay::AnyHoldsClicks;
}

}  // namespace test
