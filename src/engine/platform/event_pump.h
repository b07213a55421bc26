#pragma once

#include "base/event.h"
#include "engine/engine.h"

union SDL_Event;

namespace engine {

/// Empties the platform's event queue at the start of each frame. It works with or without a window, and it ends the
/// game when the window is closed.
class EventPump final : public Service {
public:
    /// Raised once a frame, before the frame's events.
    base::Event<> Began;
    base::Event<const SDL_Event&> Received;

    static EventPump& Current() { return Engine::Current().Get<EventPump>(); }

    EventPump();
    ~EventPump() override;

private:
    void PollInput() override;
};

}  // namespace engine
