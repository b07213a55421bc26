/*
 * Passes each platform event to the keyboard and the pointers, and opens a new input frame for
 * both when the pump begins one. Listening needs an event pump.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include "engine/clock.h"
#include "engine/platform/event_pump.h"

namespace engine {

void InputDevices::Listen() {
    EventPump& pump = EventPump::Current();
    _frames = pump.Began.Subscribe([this] {
        keyboard.BeginFrame();
        pointers.BeginFrame(Clock::UncappedRealDelta());
    });
    _events = pump.Received.Subscribe([this](const SDL_Event& event) { Handle(event); });
}

void InputDevices::Handle(const SDL_Event& event) {
    keyboard.Handle(event);
    pointers.Handle(event);
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _focused = true;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A key let go while another window has the focus is not reported here, so it would
        // otherwise stay held.
        _focused = false;
        keyboard.ReleaseAll();
        pointers.CancelAll();
    }
}

}  // namespace engine
