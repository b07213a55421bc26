/*
 * Follows one press at a time through four states. Begin starts a watch, Poll compares time and
 * distance with the limits, and End closes it. A press that was let go or moved too far falls back
 * to Idle and can't fire before the next Begin.
 */
#include "battle_screen/cards/long_press.h"

#include "battle_screen/cards/card_view_rules.h"
#include "engine/clock.h"
#include "engine/input/input.h"

namespace battle_screen {

using engine::Input;
using engine::MouseButton;

namespace {

engine::Vec2 CurrentPointerScreenPosition() {
    return Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
}

bool PointerStillHeld() {
    return !Input::Touches().empty() || Input::IsMouseHeld(MouseButton::Left) ||
           Input::IsMouseHeld(MouseButton::Right) || Input::IsMouseHeld(MouseButton::Middle);
}

}  // namespace

void LongPress::SetLimits(float holdSeconds, float movePixels) {
    _holdSeconds = holdSeconds > 0 ? holdSeconds : DefaultSeconds;
    _movePixels = movePixels > 0 ? movePixels : DefaultMovePixels;
}

void LongPress::Begin(engine::Vec2 screenPosition) {
    _state = State::Watching;
    _startTime = engine::Clock::RealTime();
    _startPosition = screenPosition;
}

bool LongPress::Poll(bool dragging) {
    if (_state != State::Watching) return false;
    const float held = static_cast<float>(engine::Clock::RealTime() - _startTime);
    const float moved = Distance(_startPosition, CurrentPointerScreenPosition());
    // Release and movement are tested before the time, so at the default limit a finger 12 pixels
    // away cancels even after 0.45 seconds.
    if (!PointerStillHeld() || moved >= _movePixels) {
        _state = State::Idle;
    } else if (ShouldTriggerLongPress(held, moved, SuppressesClick(), dragging, _holdSeconds, _movePixels)) {
        _state = State::Fired;
    }
    return _state == State::Fired;
}

bool LongPress::End() {
    if (_state == State::Watching) _state = State::Idle;
    if (_state != State::Fired) return false;
    // Ended keeps SuppressesClick true after the release, and makes a second End answer false.
    _state = State::Ended;
    return true;
}

}  // namespace battle_screen
