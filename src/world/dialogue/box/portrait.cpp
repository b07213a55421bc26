/*
 * Puts the speaking actor's sprite into the dialogue box and sizes and shifts it for that actor.
 * Attach must run first, while the node still has its authored transform, because Show rebuilds
 * the transform from that copy.
 */
#include "world/dialogue/box/portrait.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace world {
namespace {

/// An actor's look and a portrait set both carry a scale and an offset.
template <class Layout>
void Adjust(engine::Transform& transform, const Layout* layout) {
    if (!layout) return;
    // A scale of 0 or less leaves the size alone, but the offset still applies.
    if (layout->portraitScale > 0) transform.size = transform.size * layout->portraitScale;
    transform.position += layout->portraitOffset;
}

}  // namespace

const engine::CharacterPortraitSet* ResolvePortraitSet(const engine::IDialogueActor& actor,
                                                       const PortraitSets& spares) {
    if (actor.Look() && actor.Look()->portraitSet) return actor.Look()->portraitSet;
    // The name is the outer loop, so a set with the actor's name wins even when a nameless one
    // stands earlier in the list.
    for (const std::string& name : {actor.ActorName(), std::string()}) {
        for (const engine::CharacterPortraitSet* set : spares) {
            if (set && set->characterName == name) return set;
        }
    }
    return nullptr;
}

void Portrait::Attach(engine::Ref<engine::Image> image) {
    _image = image;
    if (image) _base = image->Owner().transform;
}

void Portrait::Show(const engine::IDialogueActor& actor, std::string_view expression,
                    const PortraitSets& spares) const {
    if (!_image) return;
    const engine::CharacterPortraitSet* set = ResolvePortraitSet(actor, spares);
    const engine::Sprite* sprite = set ? set->GetSprite(expression) : nullptr;
    if (!sprite) sprite = actor.PortraitSprite();
    _image->sprite = sprite;

    engine::Node& node = _image->Owner();
    // Starting from the authored transform keeps adjustments from piling up between speakers.
    // Within one call they combine: a look of 1.5 and a set of 2 give 3 times the authored size.
    node.transform = _base;
    Adjust(node.transform, actor.Look());
    Adjust(node.transform, set);
    node.SetActive(sprite != nullptr);
}

void Portrait::Hide() const {
    if (_image) _image->Owner().SetActive(false);
}

}  // namespace world
