/*
 * Drives the game with random input. Act either makes one larger gesture, which may take many
 * frames, or packs a few twitches into a single frame, and restarts the game if that made it quit.
 * Keys, buttons and fingers that are held down are remembered in sets, so that later twitches can
 * release them and LetGo can let go of the rest. Choices come from one seeded Dice, which also
 * seeds the game's own runs.
 */
#include "soak/monkey.h"

#include <climits>

#include "app/game.h"
#include "engine/draw/renderer.h"
#include "engine/platform/screen.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/shown_graphics.h"
#include "run/random/random_manager.h"
#include "support/game/player_bot.h"

namespace soak {
namespace {

using namespace engine;

// Key::E is listed twice to give it two places in the draw.
constexpr std::array FavouriteKeys{Key::A,          Key::D,       Key::E,         Key::E,          Key::Escape,
                                   Key::Return,     Key::Space,   Key::Tab,       Key::Backspace,  Key::LeftArrow,
                                   Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::LeftControl};

constexpr std::array<std::string_view, 10> Texts{
    "a",        "阿圆",         " ",        "\u3000",        "🇦🇿👩‍👩‍👧",
    "<b>{0}%s", "[playerName]", "\"\\\n\t", "e\u0301\u202e", "一二三四五六七八九十一二三四五六七八九十"};

constexpr std::array<test::WindowSize, 8> Sizes{
    {{1280, 720}, {1920, 1080}, {1600, 720}, {800, 600}, {480, 1000}, {2000, 200}, {64, 64}, {1, 1}}};

/// Where something takes clicks or drags, covered or not.
std::vector<Rect> Controls() {
    std::vector<Rect> controls;
    for (const ShownGraphic& shown : ShownGraphics()) {
        const Node& node = shown.graphic->Owner();
        // Taps, presses and drags have separate handlers, and having one of them is enough to
        // count.
        if (node.Get<IPointerClickHandler>() || node.Get<IPointerDownHandler>() || node.Get<IDragHandler>())
            controls.push_back(shown.ScreenBounds());
    }
    return controls;
}

/// Puts in what is missing or takes out what is there; true when it is there now.
template <class T>
bool Toggle(std::set<T>& held, T item) {
    // For a held item erase returns 1, so the insert is skipped and the result is false. For any
    // other item erase returns 0 and the insert makes it true. Callers press on true and release
    // on false.
    return !held.erase(item) && held.insert(item).second;
}

}  // namespace

Monkey::Monkey(test::Driver& game, int seed) : _game(game), _dice(seed) {
    SeedRuns();
}

void Monkey::Act() {
    if (_dice.OneIn(2)) {
        Gesture();
    } else {
        // Some frames are as long as the clock allows.
        const float seconds = _dice.OneIn(4) ? 1 : test::TestEngine::FrameSeconds;
        // Several twitches in one frame let the game meet combinations such as a key press and a
        // resize at once.
        _game.InOneFrame(seconds, [this] {
            for (int left = _dice.Between(1, 4); left > 0; --left) Twitch();
        });
    }
    if (!Engine::Current().IsQuitRequested()) return;
    _game.Restart(app::FirstScene);
    // Seeds are handed out anew after a restart, from a new starting number.
    SeedRuns();
}

void Monkey::LetGo() {
    // The exchange empties the set while its old contents are released, so nothing is still noted
    // as held afterwards.
    for (const Key key : std::exchange(_keys, {})) _game.KeyUp(key);
    for (const MouseButton button : std::exchange(_buttons, {})) _game.Release(button);
    for (const int finger : std::exchange(_fingers, {})) _game.TouchUp(finger);
    _game.Compose("");
    _game.SetFocus(true);
    _game.Resize({});
}

void Monkey::Twitch() {
    // The bounds add up, so the gap between two of them is the share in percent: a click has 22, a
    // tap 30 - 22 = 8, and the wheel the last 3.
    const int roll = _dice.Between(0, 99);
    if (roll < 22) return _game.Click(AnyPoint(), _dice.OneIn(6) ? MouseButton::Right : MouseButton::Left);
    if (roll < 30) return _game.Tap(AnyPoint(), 3);
    if (roll < 42) return _game.MoveMouse(AnyPoint());
    if (roll < 52) return ToggleButton();
    if (roll < 68) return MoveFinger();
    if (roll < 80) return _game.PressKey(AnyKey());
    if (roll < 88) return ToggleKey();
    if (roll < 93) return Write();
    if (roll < 96) return _game.SetFocus(!_dice.OneIn(3));
    if (roll < 97) return Resize();
    const Vec2 point = AnyPoint();
    _game.Wheel(point, _dice.Between(-20, 20));
}

void Monkey::Gesture() {
    // Counted in thousandths, so that costly or drastic steps can be rare: a capture gets 997 -
    // 992 = 5 of them and closing the window the last 3.
    const int roll = _dice.Between(0, 999);
    if (roll < 300) return _game.Click(AnyPoint());
    if (roll < 400) return _game.Tap(AnyPoint(), 3);
    if (roll < 600) return DragSomething();
    if (roll < 750) return _game.PressKey(AnyKey());
    if (roll < 830) return Walk();
    if (roll < 900) return _game.Step(_dice.Between(1, 40));
    if (roll < 992) return LetTheBotPlay();
    // Drawing costs as much as hundreds of frames.
    if (roll < 997) return void(Renderer::Current().Capture());
    _game.CloseWindow();
}

void Monkey::ToggleKey() {
    // Choosing a key that is already held makes the toggle release it. Without this, a random key
    // would seldom match a held one and they would pile up.
    const Key key = !_keys.empty() && _dice.OneIn(2) ? *_keys.begin() : AnyKey();
    Toggle(_keys, key) ? _game.KeyDown(key) : _game.KeyUp(key);
}

void Monkey::ToggleButton() {
    const MouseButton button = _dice.OneIn(3) ? _dice.Pick(base::EnumValues<MouseButton>()) : MouseButton::Left;
    // The button goes down at a point of its own choosing but is released wherever the pointer is
    // by then, so moves in between become drags.
    Toggle(_buttons, button) ? _game.Press(AnyPoint(), button) : _game.Release(button);
}

void Monkey::MoveFinger() {
    const int finger = _dice.Between(0, 2);
    // A finger that is down moves or lifts; one that is up can only go down, so no move is sent
    // for a finger that does not touch.
    if (_fingers.contains(finger) && _dice.OneIn(2)) return _game.TouchMove(AnyPoint(), finger);
    Toggle(_fingers, finger) ? _game.TouchDown(AnyPoint(), finger) : _game.TouchUp(finger);
}

void Monkey::Write() {
    const std::string text = _dice.OneIn(2) ? _dice.AnyCharacter() : std::string(_dice.Pick(Texts));
    if (_dice.OneIn(2)) return _game.Type(text);
    // An input method's text has to fit into one event.
    _dice.OneIn(2) ? _game.Paste(text) : _game.Compose(text.size() < 30 ? text : "");
}

void Monkey::DragSomething() {
    _game.Press(AnyPoint());
    _game.DragTo(AnyPoint());
    // Something else may happen in mid-drag, such as a key press or a loss of focus, before the
    // button comes up.
    if (_dice.OneIn(3)) Twitch();
    _game.Release();
}

void Monkey::Walk() {
    const Key key = _dice.OneIn(4) ? Key::A : Key::D;
    _game.HoldKey(key, _dice.Fraction());
}

void Monkey::Resize() {
    if (_dice.OneIn(2)) return _game.Resize(_dice.Pick(Sizes));
    _game.Resize({_dice.Between(200, 1400), _dice.Between(200, 900)});
}

void Monkey::LetTheBotPlay() {
    test::PlayerBot bot(_game, {.controls = _dice.OneIn(3) ? test::Controls::Touch : test::Controls::KeysAndMouse});
    if (!_dice.OneIn(4)) bot.ContinueNextTime();
    // The condition is never met, so the bot stops when its small allowance is used up, and a
    // false result means nothing here.
    std::ignore = bot.PlayUntil([] { return false; }, _dice.Between(1, 8));
}

void Monkey::SeedRuns() {
    // The source counts up, so runs differ from each other yet repeat with the same monkey seed.
    // Starting at no more than half of INT_MAX leaves over a billion steps before the counter
    // could overflow.
    run::RandomManager::SetSeedSource([next = _dice.Between(1, INT_MAX / 2)]() mutable { return next++; });
}

Key Monkey::AnyKey() {
    return _dice.OneIn(4) ? _dice.Pick(base::EnumValues<Key>()) : _dice.Pick(FavouriteKeys);
}

// Aims at a control if one is shown, and otherwise, or on a chance, anywhere in the window and 5%
// beyond each edge. At a width of 1280, a share of 0.02 gives (0.022 - 0.05) * 1280, about -36,
// which is left of the window.
Vec2 Monkey::AnyPoint() {
    const Vec2 share{_dice.Fraction(), _dice.Fraction()};
    const std::vector<Rect> controls = _dice.OneIn(4) ? std::vector<Rect>() : Controls();
    // A held pointer may leave the window.
    if (controls.empty())
        return {(share.x * 1.1f - 0.05f) * Screen::Width(), (share.y * 1.1f - 0.05f) * Screen::Height()};
    return _dice.Pick(controls).PointAt(share);
}

}  // namespace soak
