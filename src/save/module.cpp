#include "save/module.h"

namespace save {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace save
