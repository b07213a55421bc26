#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "base/guarded.h"

namespace engine {

EventPump::EventPump() {
    // Only the real main loop, which starts the queue itself, turns signals into a request to quit.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

EventPump::~EventPump() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void EventPump::PollInput() {
    Began.Raise();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        base::Guarded(
            "[引擎] ", [&] { Received.Raise(event); }, base::LogLevel::Exception);
    }
}

}  // namespace engine
