#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace encounters {

/// Whether something lies over the whole floor, so that the floor's own HUD (its gold, the inbox's icon) gives way to
/// it: a full-screen overlay, name entry, the black curtain, or a full-screen picture that registered itself. The
/// answer is read afresh on every call.
class FloorCover {
public:
    static bool IsCovered();
    /// The node covers the floor whenever it is active, for as long as it lives.
    static void AddPicture(engine::Ref<engine::Node> picture);
    static void ResetStatics();
};

}  // namespace encounters
