#pragma once

#include <optional>
#include <vector>

#include "engine/dialogue_tree/actor.h"
#include "engine/scene/transform.h"

namespace engine {
class Image;
}

namespace world {

using PortraitSets = std::vector<const engine::CharacterPortraitSet*>;

/// The actor's own set, else the one of its name among `spares`, else the one without a name.
const engine::CharacterPortraitSet* ResolvePortraitSet(const engine::IDialogueActor& actor, const PortraitSets& spares);

/// The speaker's picture in the dialogue box.
class Portrait {
public:
    /// Remembers the authored place, from which every actor's scale and offset count.
    void Attach(engine::Ref<engine::Image> image);
    /// Hidden when the actor has no picture.
    void Show(const engine::IDialogueActor& actor, std::string_view expression, const PortraitSets& spares) const;
    void Hide() const;

private:
    engine::Ref<engine::Image> _image;
    engine::Transform _base;
};

}  // namespace world
