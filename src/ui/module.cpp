#include "ui/module.h"

namespace ui {

void RegisterClasses() {}

void ResetStatics() {}

}  // namespace ui
