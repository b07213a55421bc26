#include "engine/module.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<Template>();
    RegisterClasses<AudioSource, Body, BoxCollider, CircleCollider>();
}

}  // namespace engine
