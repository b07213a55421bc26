#include "devtools/module.h"

namespace devtools {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace devtools
