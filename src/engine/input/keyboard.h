#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/input/key.h"
#include "engine/input/switches.h"

union SDL_Event;

namespace engine {

/// Something done on the keyboard while a text field has it.
struct TypingEvent {
    enum class Kind { Key, Text, Composition };

    Kind kind;
    /// What was typed, or all that the input method is composing.
    std::string text;
    Key key = Key::None;
    bool control = false;
};

/// Sorts the keyboard's events into the game's keys and a text field's typing.
class Keyboard {
public:
    void BeginFrame();
    void Handle(const SDL_Event& event);
    void ReleaseAll() { _keys.ReleaseAll(); }

    const Switches<Key>& Keys() const { return _keys; }
    /// Pressed in this frame, or repeated because it is held.
    bool WasStruck(Key key) const { return _struck.contains(key); }

    void SetTyping(bool typing);
    /// Where the input method shows its candidates, on the logical screen.
    void SetTypingArea(const Rect& area);
    /// This frame's typing, once.
    std::vector<TypingEvent> TakeTyping() { return std::exchange(_typed, {}); }
    /// Keeps the input method on only while something takes text, or it would swallow the keys that walk.
    void SyncInputMethod() const;

private:
    void HandleKeyDown(Key key, bool control, bool repeat);

    Switches<Key> _keys;
    std::set<Key> _struck;
    std::vector<TypingEvent> _typed;
    bool _typing = false;
    bool _composing = false;
};

std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace engine
