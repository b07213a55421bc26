#include "engine/module.h"

#include "engine/audio/audio.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/draw/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<Animator, Camera, Font, SpriteRenderer>();
    RegisterClasses<Template>();
    RegisterClasses<AudioSource, Body, BoxCollider, CircleCollider>();
    RegisterClasses<Blackboard, CharacterPortraitSet, DialogueActor, DialogueActorAsset, DialogueController,
                    DialogueTree>();
}

}  // namespace engine
