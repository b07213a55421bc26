#include "rules/module.h"

#include "rules/buffs/buff_classes.h"
#include "rules/relics/relic_classes.h"

namespace rules {

void RegisterClasses() {
    RegisterBuffClasses();
    RegisterRelicClasses();
}

void ResetStatics() {
    ResetBuffStatics();
    ResetRelicStatics();
}

}  // namespace rules
