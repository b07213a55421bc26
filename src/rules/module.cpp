/*
 * Chains the class registration of buffs, cards and relics, and the resets of their static state,
 * into one call each.
 */
#include "rules/module.h"

#include "rules/buffs/buff_classes.h"
#include "rules/cards/card_classes.h"
#include "rules/cards/card_upgrades.h"
#include "rules/relics/relic_classes.h"

namespace rules {

void RegisterClasses() {
    RegisterBuffClasses();
    RegisterCardClasses();
    RegisterRelicClasses();
}

void ResetStatics() {
    ResetBuffStatics();
    TempCardUpgrades::ResetStaticsOnLoad();
    ResetRelicStatics();
}

}  // namespace rules
