#pragma once

namespace encounters {

/// Whether something lies over the whole floor, so that the floor's own HUD (its gold, the inbox's icon) gives way to
/// it: a full-screen overlay, name entry or the black curtain. The answer is read afresh on every call.
class FloorCover {
public:
    static bool IsCovered();
};

}  // namespace encounters
