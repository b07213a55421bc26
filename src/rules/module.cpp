#include "rules/module.h"

namespace rules {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace rules
