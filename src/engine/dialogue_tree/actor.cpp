/*
 * Names the fields of portrait sets and actor looks for a FieldVisitor, and picks a character's
 * sprite for an expression.
 */
#include "engine/dialogue_tree/actor.h"

#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace engine {

void CharacterPortraitSet::ExpressionSprite::VisitFields(FieldVisitor& visit) {
    visit("expression", expression);
    visit("sprite", sprite);
}

// The first match that has a sprite wins, so an entry without one is passed over and a later
// duplicate can serve. An empty key goes to the default, which may be null.
const Sprite* CharacterPortraitSet::GetSprite(std::string_view key) const {
    for (const ExpressionSprite& entry : expressions) {
        if (!key.empty() && entry.expression == key && entry.sprite) return entry.sprite;
    }
    return defaultSprite;
}

void CharacterPortraitSet::VisitFields(FieldVisitor& visit) {
    visit("characterName", characterName);
    visit("defaultSprite", defaultSprite);
    visit("portraitScale", portraitScale);
    visit("portraitOffset", portraitOffset);
    visit("expressions", expressions);
}

void ActorLook::VisitFields(FieldVisitor& visit) {
    visit("name", name);
    visit("portraitSprite", portraitSprite);
    visit("dialogueColor", dialogueColor);
    visit("portraitSet", portraitSet);
    visit("portraitScale", portraitScale);
    visit("portraitOffset", portraitOffset);
}

}  // namespace engine
