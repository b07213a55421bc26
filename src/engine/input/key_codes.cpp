/*
 * Translates between the game's keys and SDL's key codes. Both directions search the same table of
 * runs, so a key added there works both ways.
 */
#include "engine/input/key_codes.h"

#include <SDL_keycode.h>

namespace engine {
namespace {

/// Keys that follow each other both in `Key` and among the codes.
struct KeyRun {
    Key first;
    int firstCode;
    int count = 1;
};

// A run is right only if its keys and its codes are both consecutive and in the same order;
// reordering `Key` can therefore break it. Single keys use the default count of 1.
constexpr KeyRun Runs[] = {
    {Key::A, SDLK_a, 26},
    {Key::Digit0, SDLK_0, 10},
    {Key::F1, SDLK_F1, 12},
    {Key::Escape, SDLK_ESCAPE},
    {Key::Return, SDLK_RETURN},
    {Key::KeypadEnter, SDLK_KP_ENTER},
    {Key::Space, SDLK_SPACE},
    {Key::Tab, SDLK_TAB},
    {Key::Backspace, SDLK_BACKSPACE},
    {Key::Delete, SDLK_DELETE},
    {Key::BackQuote, SDLK_BACKQUOTE},
    {Key::LeftArrow, SDLK_LEFT},
    {Key::RightArrow, SDLK_RIGHT},
    {Key::UpArrow, SDLK_UP},
    {Key::DownArrow, SDLK_DOWN},
    {Key::Home, SDLK_HOME},
    {Key::End, SDLK_END},
    {Key::PageUp, SDLK_PAGEUP},
    {Key::PageDown, SDLK_PAGEDOWN},
    {Key::LeftShift, SDLK_LSHIFT},
    {Key::RightShift, SDLK_RSHIFT},
    {Key::LeftControl, SDLK_LCTRL},
    {Key::RightControl, SDLK_RCTRL},
    {Key::LeftAlt, SDLK_LALT},
    {Key::RightAlt, SDLK_RALT},
};

}  // namespace

int KeyCodeOf(Key key) {
    for (const KeyRun& run : Runs) {
        const int index = static_cast<int>(key) - static_cast<int>(run.first);
        // Key::D is 3 past Key::A, which gives SDLK_a + 3, the code of D. `None` comes before
        // every run, so its index is negative throughout and it ends as unknown.
        if (index >= 0 && index < run.count) return run.firstCode + index;
    }
    return SDLK_UNKNOWN;
}

Key KeyOfCode(int code) {
    for (const KeyRun& run : Runs) {
        if (code >= run.firstCode && code < run.firstCode + run.count) {
            // The same step backwards: SDLK_F5 is 4 past SDLK_F1 and gives Key::F5.
            return static_cast<Key>(static_cast<int>(run.first) + code - run.firstCode);
        }
    }
    return Key::None;
}

}  // namespace engine
