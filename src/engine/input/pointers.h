#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/switches.h"

union SDL_Event;

namespace engine {

/// One thing that the mouse or a finger did.
struct PointerAction {
    enum class Kind { Move, Down, Up, Cancel, Scroll };

    Kind kind;
    /// `MousePointerId`, or the number of a finger.
    int pointerId;
    Vec2 position;
    MouseButton button = MouseButton::Left;
    Vec2 scroll;
    /// When the platform collected it: real seconds on its clock of input events. The platform stamps what it
    /// collects, once a frame, so this is the start of the frame that delivers it, not the moment it was made.
    double time = 0;
    /// When the platform collected input the time before, on the same clock: it was made at some moment after this.
    double madeAfter = 0;
};

/// Follows the mouse and the fingers.
class Pointers {
public:
    /// `sinceLastCollection` is how long ago, in real seconds, the platform last collected input.
    void BeginFrame(double sinceLastCollection);
    void Handle(const SDL_Event& event);
    /// Lets go of everything without a click.
    void CancelAll();

    /// This frame's, in order.
    const std::vector<PointerAction>& Actions() const { return _actions; }
    /// None while the mouse is outside the window, and from a touch until the mouse is used again.
    std::optional<Vec2> HoverPosition() const { return _hover; }
    const std::vector<Touch>& Touches() const { return _touches; }

    // The mouse, or the first finger in its place.
    Vec2 Position() const { return _position; }
    const Switches<MouseButton>& Buttons() const { return _buttons; }

private:
    /// The platform's ids of a touch screen and of a finger on it.
    using FingerKey = std::pair<int64_t, int64_t>;

    void HandleMouse(PointerAction::Kind kind, int x, int y, MouseButton button = MouseButton::Left);
    void HandleFinger(PointerAction::Kind kind, FingerKey key, Vec2 fraction);
    void Record(PointerAction action);
    int FreeFingerNumber() const;

    std::vector<PointerAction> _actions;
    std::map<FingerKey, int> _fingerNumbers;
    std::vector<Touch> _touches;
    Switches<MouseButton> _buttons;
    std::optional<Vec2> _hover;
    Vec2 _position;
    /// The times of the event being handled, or of the last one.
    double _eventTime = 0;
    double _madeAfter = 0;
    double _sinceLastCollection = 0;
};

}  // namespace engine
