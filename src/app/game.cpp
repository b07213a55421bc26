#include "app/game.h"

#include "battle/module.h"
#include "battle_screen/module.h"
#include "devtools/module.h"
#include "documents/module.h"
#include "encounters/module.h"
#include "rules/module.h"
#include "run/module.h"
#include "save/module.h"
#include "ui/module.h"
#include "world/module.h"

namespace app {
namespace {

void RegisterClasses() {
    run::RegisterClasses();
    rules::RegisterClasses();
    battle::RegisterClasses();
    ui::RegisterClasses();
    battle_screen::RegisterClasses();
    encounters::RegisterClasses();
    documents::RegisterClasses();
    world::RegisterClasses();
    save::RegisterClasses();
    devtools::RegisterClasses();
}

void ResetStatics() {
    run::ResetStatics();
    rules::ResetStatics();
    battle::ResetStatics();
    ui::ResetStatics();
    battle_screen::ResetStatics();
    encounters::ResetStatics();
    documents::ResetStatics();
    world::ResetStatics();
    save::ResetStatics();
    devtools::ResetStatics();
}

/// Lower folders declare these hooks, which do nothing until they are plugged in here.
void PlugHooks() {}

}  // namespace

engine::StartupHooks GameHooks() {
    engine::StartupHooks hooks;
    hooks.reset = {RegisterClasses, ResetStatics, PlugHooks};
    return hooks;
}

}  // namespace app
