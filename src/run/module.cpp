#include "run/module.h"

namespace run {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace run
