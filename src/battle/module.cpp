#include "battle/module.h"

namespace battle {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace battle
