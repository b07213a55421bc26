/*
 * Turns SDL's mouse, wheel and finger events into one ordered list of actions a frame, placed on
 * the logical screen with y pointing up. Handle drops echoes, works out the times and sends the
 * rest through HandleMouse or HandleFinger to Record; wheel events go there directly. The mouse
 * and finger 0 share one position and one set of buttons. BeginFrame has to run before a frame's
 * events, since it empties the list and sets the interval that dates them.
 */
#include "engine/input/pointers.h"

#include <algorithm>

#include <SDL.h>

#include "engine/debug_gui/immediate_gui.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

using Kind = PointerAction::Kind;

// Other buttons, such as the side ones, give nothing, and Handle then drops the event.
std::optional<MouseButton> ButtonOf(int code) {
    switch (code) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// The platform repeats touches as mouse events, and may repeat the mouse as touches.
bool IsEcho(const SDL_Event& event) {
    // Each input is kept only under the device that made it; a tap would otherwise count once as a
    // finger and once as the left button.
    switch (event.type) {
        case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default: return false;
    }
}

}  // namespace

// Held buttons and touches outlast the frame; only the actions and the fresh presses are cleared.
void Pointers::BeginFrame(double sinceLastCollection) {
    _sinceLastCollection = sinceLastCollection;
    _actions.clear();
    _buttons.BeginFrame();
}

void Pointers::Handle(const SDL_Event& event) {
    if (IsEcho(event)) return;
    // The platform stamps an event in milliseconds when it collects it, at the start of the frame that delivers it.
    // Whatever came in during a slow frame carries the stamp of the frame after, however early it was made.
    _eventTime = event.common.timestamp / 1000.0;
    // Stamped at 5.000 s with 0.016 s since the last collection, an event was made after 4.984 s.
    _madeAfter = _eventTime - _sinceLastCollection;
    const auto finger = [&](Kind kind) {
        HandleFinger(kind, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y});
    };
    const auto button = [&](Kind kind) {
        if (const auto which = ButtonOf(event.button.button)) HandleMouse(kind, event.button.x, event.button.y, *which);
    };
    switch (event.type) {
        // A move passes the default left button, which does no harm: Record reads the button only
        // for Down and Up.
        case SDL_MOUSEMOTION: return HandleMouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN: return button(Kind::Down);
        case SDL_MOUSEBUTTONUP: return button(Kind::Up);
        case SDL_MOUSEWHEEL:
            // The scroll happens at the last position of the mouse or of finger 0.
            return Record({.kind = Kind::Scroll,
                           .pointerId = MousePointerId,
                           .position = _position,
                           .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return finger(Kind::Down);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Up);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) _hover.reset();
    }
}

// The actions are added directly, so the shared position stays where it was. The mouse gets its
// Cancel even with no button down. Fingers still on the glass lose their numbers, so their later
// moves and lifts are ignored until they touch down anew.
void Pointers::CancelAll() {
    _actions.push_back({.kind = Kind::Cancel,
                        .pointerId = MousePointerId,
                        .position = _position,
                        .time = _eventTime,
                        .madeAfter = _madeAfter});
    for (const Touch& touch : _touches) {
        _actions.push_back({.kind = Kind::Cancel,
                            .pointerId = touch.finger,
                            .position = touch.position,
                            .time = _eventTime,
                            .madeAfter = _madeAfter});
    }
    _touches.clear();
    _fingerNumbers.clear();
    _buttons.ReleaseAll();
}

void Pointers::HandleMouse(Kind kind, int x, int y, MouseButton button) {
    // Set before Record, so the hover position follows the mouse even when the debug GUI swallows
    // the press.
    _hover = Screen::FromWindowPoint({static_cast<float>(x), static_cast<float>(y)});
    Record({kind, MousePointerId, *_hover, button});
}

void Pointers::HandleFinger(Kind kind, FingerKey key, Vec2 fraction) {
    // SDL gives a finger's place as fractions from the top left. On a 1600 by 900 screen, (0.25,
    // 0.25) becomes (400, 675).
    const Vec2 position = Screen::Size() * Vec2{fraction.x, 1 - fraction.y};
    // A second Down from a finger that is already known keeps its number.
    if (kind == Kind::Down && !_fingerNumbers.contains(key)) {
        _touches.push_back({FreeFingerNumber()});
        _fingerNumbers[key] = _touches.back().finger;
        _hover.reset();
    }
    const auto known = _fingerNumbers.find(key);
    if (known == _fingerNumbers.end()) return;

    const auto touch = std::ranges::find(_touches, known->second, &Touch::finger);
    touch->position = position;
    // Has to come before the erasure below, which invalidates the iterator.
    Record({kind, touch->finger, position});
    if (kind == Kind::Up) {
        _touches.erase(touch);
        _fingerNumbers.erase(known);
    }
}

void Pointers::Record(PointerAction action) {
    // Only beginnings are withheld from the game. A release over the debug GUI still gets through,
    // or a button pressed outside it would stay held.
    const bool begins = action.kind == Kind::Down || action.kind == Kind::Scroll;
    if (begins && ImmediateGui::Covers(action.position)) return;
    action.time = _eventTime;
    action.madeAfter = _madeAfter;
    _actions.push_back(action);

    // Further fingers are listed as actions but leave the shared position and buttons alone.
    // Finger 0 presses the left button, the default of PointerAction.
    if (action.pointerId != MousePointerId && action.pointerId != 0) return;
    _position = action.position;
    if (action.kind == Kind::Down) _buttons.Press(action.button);
    if (action.kind == Kind::Up) _buttons.Release(action.button);
}

int Pointers::FreeFingerNumber() const {
    // The lowest number not in use: with 0 and 2 down, the next finger becomes 1.
    int number = 0;
    while (std::ranges::count(_touches, number, &Touch::finger) > 0) ++number;
    return number;
}

}  // namespace engine
