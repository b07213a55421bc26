#include "app/game.h"

int main() {
    engine::Engine game({.folders = engine::Folders::Standard(),
                         .firstScene = std::string(app::FirstScene),
                         .hooks = app::GameHooks()});
    game.Start();
}
