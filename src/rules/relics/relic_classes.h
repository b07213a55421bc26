#pragma once

namespace rules {

/// Lets asset files name the relic classes and the boss relics' buffs.
void RegisterRelicClasses();

void ResetRelicStatics();

}  // namespace rules
