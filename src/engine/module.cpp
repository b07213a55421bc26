#include "engine/module.h"

#include "engine/scene/template.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<Template>();
}

}  // namespace engine
