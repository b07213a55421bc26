/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "battle/launch/launch_hooks.h"

namespace battle {

LaunchHooks& LaunchHooks::Current() {
    static LaunchHooks hooks;
    return hooks;
}

}  // namespace battle
