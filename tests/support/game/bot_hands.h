#pragma once

#include "support/driver.h"

namespace test {

enum class Controls { KeysAndMouse, Touch };

/// What a player does with their hands, on either kind of controls.
class BotHands {
public:
    BotHands(Driver& game, Controls controls) : _game(game), _controls(controls) {}

    Driver& Game() const { return _game; }

    /// Clicks or taps. When the target is missing or covered it only lets a frame pass, and answers false.
    bool Press(const Target& target);
    /// The same for dragging.
    bool Drag(const Target& from, const Target& to);

    /// One frame of walking, left for -1 and right for 1. The key or button stays held until `StandStill`.
    void Walk(int direction);
    void StandStill();
    void Interact();

private:
    std::optional<engine::Vec2> AimOrWait(const Target& target);

    Driver& _game;
    Controls _controls;
    int _heldDirection = 0;
};

}  // namespace test
