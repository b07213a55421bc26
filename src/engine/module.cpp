#include "engine/module.h"

#include "engine/audio/audio.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<Template>();
    RegisterClasses<AudioSource, Body, BoxCollider, CircleCollider>();
    RegisterClasses<Blackboard, CharacterPortraitSet, DialogueActor, DialogueActorAsset, DialogueController,
                    DialogueTree>();
}

}  // namespace engine
