/*
 * Sorts key and text events into two streams: key state for the game, and typing events for a text
 * field. While somebody types, the game sees only the hot keys. Both streams are filled as events
 * arrive and cleared when a frame begins, and the platform's text input is brought into line
 * separately.
 */
#include "engine/input/keyboard.h"

#include <SDL.h>

#include "base/numbers.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/input/key_codes.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

bool IsHotKeyWhileTyping(Key key) {
    // Relies on F1 to F12 standing together in `Key`.
    return key == Key::Escape || (key >= Key::F1 && key <= Key::F12);
}

std::string TakePlatformText(char* text) {
    // Copies the text and then gives SDL's memory back; null becomes an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

void Keyboard::BeginFrame() {
    _keys.BeginFrame();
    _struck.clear();
    _typed.clear();
}

void Keyboard::Handle(const SDL_Event& event) {
    const auto addText = [this](TypingEvent::Kind kind, std::string text) {
        if (!_typing) return;
        // An empty composition or finished text ends the composing, and keys count again.
        _composing = kind == TypingEvent::Kind::Composition && !text.empty();
        _typed.push_back({kind, std::move(text)});
    };
    switch (event.type) {
        case SDL_KEYDOWN:
            return HandleKeyDown(KeyOfCode(event.key.keysym.sym), event.key.keysym.mod & KMOD_CTRL, event.key.repeat);
        case SDL_KEYUP: return _keys.Release(KeyOfCode(event.key.keysym.sym));
        case SDL_TEXTINPUT: return addText(TypingEvent::Kind::Text, event.text.text);
        case SDL_TEXTEDITING: return addText(TypingEvent::Kind::Composition, event.edit.text);
        // SDL leaves this event's text to the receiver to free, so it must not be read after this.
        case SDL_TEXTEDITING_EXT: return addText(TypingEvent::Kind::Composition, TakePlatformText(event.editExt.text));
    }
}

void Keyboard::HandleKeyDown(Key key, bool control, bool repeat) {
    // During a composition every key, Escape too, belongs to the input method.
    if (key == Key::None || _composing) return;
    // Recorded before the filters below, so the text field also gets repeats, such as a held
    // Backspace.
    if (_typing) _typed.push_back({.kind = TypingEvent::Kind::Key, .key = key, .control = control});
    if ((_typing || ImmediateGui::WantsKeyboard()) && !IsHotKeyWhileTyping(key)) return;
    // A Return that ended the typing and is still held must not go on to press a button.
    if (repeat && !_keys.held.contains(key)) return;
    // Reached by hot keys at any time, and by other keys only while neither a text field nor the
    // immediate GUI wants them.
    _keys.Press(key);
    _struck.insert(key);
}

void Keyboard::SetTyping(bool typing) {
    _typing = typing;
    _composing = false;
    // Keys held when typing starts are let go, or the game would go on acting on them.
    if (typing) _keys.ReleaseAll();
}

void Keyboard::SetTypingArea(const Rect& area) {
    if (!Window::Find()) return;
    // Y points up in the game and down in the window, so the top left corner comes from min.x and
    // max.y, and the size comes out positive.
    const Vec2 corner = Screen::ToWindowPoint({area.min.x, area.max.y});
    const Vec2 size = Screen::ToWindowPoint({area.max.x, area.min.y}) - corner;
    SDL_Rect rect{base::RoundToInt(corner.x), base::RoundToInt(corner.y), base::RoundToInt(size.x),
                  base::RoundToInt(size.y)};
    SDL_SetTextInputRect(&rect);
}

void Keyboard::SyncInputMethod() const {
    const bool wanted = _typing || ImmediateGui::WantsKeyboard();
    // Acts only when the wanted state differs from SDL's, so calling it every frame does not
    // restart the input method.
    if (!Window::Find() || wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    // Without the hint a long composition arrives in pieces.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, _typing ? "1" : "0");
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string ClipboardText() {
    return TakePlatformText(SDL_GetClipboardText());
}

void SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
