/*
 * Supplies the protagonist's name, portrait, colour and node to dialogues, and keeps one shared
 * reference to the component that speaks for them. Enabling a component sets that reference and
 * disabling it clears it, while a lookup can fill it from the scene when it is empty. The name is
 * read from the player's choice on each call, so a change shows at once.
 */
#include "world/dialogue/player_actor.h"

#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "run/story/player_name.h"

namespace world {
namespace {

engine::Ref<PlayerDialogueActor> current;

}  // namespace

std::string PlayerActorAsset::ActorName() const {
    return run::PlayerName::Get();
}

engine::Ref<PlayerDialogueActor> PlayerDialogueActor::Current() {
    return current;
}

// The component found is stored, so later calls skip the search. When the scene has none, the
// reference stays empty and the next call searches again.
engine::Ref<PlayerDialogueActor> PlayerDialogueActor::Resolve() {
    if (!current) current = engine::Scenes::FindFirst<PlayerDialogueActor>();
    return current;
}

void PlayerDialogueActor::ResetStatics() {
    current = {};
}

std::string PlayerDialogueActor::ActorName() const {
    return overrideDisplayName.empty() ? run::PlayerName::Get() : overrideDisplayName;
}

// A portrait set without a default sprite counts as no set, and the asset's single sprite is tried
// next. An asset with neither still ends at this component's own sprite.
const engine::Sprite* PlayerDialogueActor::PortraitSprite() const {
    if (!actorAsset) return actorPortraitSprite;
    const engine::ActorLook& look = actorAsset->look;
    if (look.portraitSet && look.portraitSet->defaultSprite) return look.portraitSet->defaultSprite;
    return look.portraitSprite ? look.portraitSprite : actorPortraitSprite;
}

engine::Color PlayerDialogueActor::DialogueColor() const {
    return actorAsset ? actorAsset->DialogueColor() : actorDialogueColor;
}

engine::Ref<engine::Node> PlayerDialogueActor::ActorNode() const {
    return &Owner();
}

void PlayerDialogueActor::VisitFields(engine::FieldVisitor& visit) {
    visit("overrideDisplayName", overrideDisplayName);
    visit("actorAsset", actorAsset);
    visit("actorPortraitSprite", actorPortraitSprite);
    visit("actorDialogueColor", actorDialogueColor);
}

void PlayerDialogueActor::OnEnable() {
    current = this;
}

void PlayerDialogueActor::OnDisable() {
    // Another component may have been enabled since and taken the place; clearing without this
    // test would drop it.
    if (current == this) current = {};
}

}  // namespace world
