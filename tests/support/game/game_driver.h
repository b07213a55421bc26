#pragma once

#include "app/game.h"
#include "support/driver.h"

namespace test {

/// The whole game under the driver. Pass `app::FirstScene` to start where a player does.
class GameDriver : public Driver {
public:
    explicit GameDriver(std::string_view firstScene = EmptyScene, WindowSize size = {});
};

}  // namespace test
