#include "encounters/module.h"

namespace encounters {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace encounters
