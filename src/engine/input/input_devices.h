#pragma once

#include "base/event.h"
#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointers.h"

namespace engine {

/// Feeds the window's events to the keyboard and the pointers. Game code reads them through `Input`.
class InputDevices final : public Service {
public:
    Keyboard keyboard;
    Pointers pointers;

    static InputDevices& Current() { return Engine::Current().Get<InputDevices>(); }

    /// Until this is called, as opening a window does, nothing is ever pressed.
    void Listen();
    bool HasFocus() const { return _focused; }

private:
    void Present() override { keyboard.SyncInputMethod(); }
    void Handle(const SDL_Event& event);

    base::Subscription _frames;
    base::Subscription _events;
    bool _focused = true;
};

}  // namespace engine
