#pragma once

namespace encounters {

/// One overlay's hold on the player: it switches off the physics of the body tagged "Player" or, in a scene without
/// one, stops the game clock. Overlays lie on top of each other, so the map moves again only when the last hold ends.
class PlayerFreeze {
public:
    static void ResetStatics();

    /// Call every frame. False when there is no body and the clock was not yet stopped in its place.
    bool Hold();
    void Release();

private:
    bool _holding = false;
};

}  // namespace encounters
