/*
 * Carries out one intent, such as press, drag, walk or interact, with either mouse and keys or a
 * finger. Presses and drags whose start cannot be reached cost one frame and do nothing, so a
 * caller can simply try again. Walking leaves a key or finger down between calls, and
 * _heldDirection records which.
 */
#include "support/game/bot_hands.h"

#include "base/numbers.h"
#include "world/hud/touch_controls.h"

namespace test {
namespace {

using engine::Key;
using engine::Vec2;
using world::MapTouchControls;

Key KeyFor(int direction) {
    return direction < 0 ? Key::A : Key::D;
}

std::string TouchButtonFor(int direction) {
    return std::string(direction < 0 ? MapTouchControls::LeftNodeName : MapTouchControls::RightNodeName);
}

}  // namespace

bool BotHands::Press(const Target& target) {
    const std::optional<Vec2> point = AimOrWait(target);
    if (!point) return false;
    _controls == Controls::Touch ? _game.Tap(*point) : _game.Click(*point);
    return true;
}

bool BotHands::Drag(const Target& from, const Target& to) {
    const std::optional<Vec2> start = AimOrWait(from);
    // Only the start must be reachable; the end may be covered.
    const std::optional<Vec2> end = to.Centre();
    if (!start || !end) return false;
    if (_controls == Controls::KeysAndMouse) {
        _game.Drag(*start, *end);
        return true;
    }
    _game.TouchDown(*start);
    _game.TouchMove(base::Lerp(*start, *end, 0.5f));
    _game.TouchMove(*end);
    _game.TouchUp();
    return true;
}

void BotHands::Walk(int direction) {
    // The key or finger is already down, so only time has to pass.
    if (direction == _heldDirection) return _game.Step();
    StandStill();
    if (_controls == Controls::KeysAndMouse) {
        _game.KeyDown(KeyFor(direction));
    } else if (const std::optional<Vec2> button = AimOrWait(TouchButtonFor(direction))) {
        _game.TouchDown(*button);
    } else {
        // The direction is not recorded, so the next call tries the button again.
        return;
    }
    _heldDirection = direction;
}

void BotHands::StandStill() {
    const int held = std::exchange(_heldDirection, 0);
    if (held == 0) return;
    _controls == Controls::Touch ? _game.TouchUp() : _game.KeyUp(KeyFor(held));
}

void BotHands::Interact() {
    // Walking and pressing both use the first finger on touch controls, so it must be lifted
    // before the tap.
    StandStill();
    if (_controls == Controls::KeysAndMouse) return _game.PressKey(Key::E);
    Press(std::string(MapTouchControls::InteractNodeName));
}

std::optional<Vec2> BotHands::AimOrWait(const Target& target) {
    const std::optional<Vec2> point = target.ReachablePoint();
    if (!point) _game.Step();
    return point;
}

}  // namespace test
