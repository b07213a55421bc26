#pragma once

#include <SDL_events.h>

#include <deque>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// Where a mouse or finger event happened on the logical screen; none for other events.
std::optional<Vec2> PointerOf(const SDL_Event& event);

/// Hands the platform's events to the current ImGui context. ImGui sees only one state a frame, so events wait in a
/// queue, and a press and release that come together still make a click.
class PanelInput {
public:
    PanelInput();

    void Queue(const SDL_Event& event) { _events.push_back(event); }
    /// Before each ImGui frame. Answers the text that was typed.
    std::string Feed();
    /// Forgets the queue and lets go of everything held.
    void Release();

private:
    std::deque<SDL_Event> _events;
};

}  // namespace engine
