/*
 * Hands the engine's component and asset types to RegisterClasses in one call, grouped into
 * drawing, templates, sound and physics, dialogue, and widgets. A new engine class that asset
 * files should name belongs in one of these lists.
 */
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
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<Animator, Camera, Font, SpriteRenderer>();
    RegisterClasses<Template>();
    // Collider itself is not listed: it is abstract, so only its box and circle forms can be made.
    RegisterClasses<AudioSource, Body, BoxCollider, CircleCollider>();
    RegisterClasses<Blackboard, CharacterPortraitSet, DialogueActorAsset, DialogueController, DialogueTree>();
    RegisterClasses<Canvas, CanvasScaler, Raycaster, CanvasGroup, RectMask, Image, Label, Button, TextField, ScrollView,
                    LayoutItem, VerticalList, FitToContent, EventSystem>();
}

}  // namespace engine
