#include "documents/module.h"

namespace documents {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace documents
