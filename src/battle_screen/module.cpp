#include "battle_screen/module.h"

namespace battle_screen {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace battle_screen
