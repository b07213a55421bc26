#include "world/module.h"

namespace world {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace world
