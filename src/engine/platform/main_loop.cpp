#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/guarded.h"
#include "base/scope.h"
#include "engine/audio/audio.h"
#include "engine/draw/device/render_device.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// With vsync the limit lies a little above the display's rate, and only matters when the driver does not really wait.
Seconds ShortestFrame(const Window& window) {
    const bool paced = window.Device().HasVsync() && !window.IsMinimised();
    return Seconds(1 / (paced ? static_cast<float>(window.RefreshRate()) * 1.1f : 60.0f));
}

void Play(Engine& engine, const Window& window) {
    WallClock::time_point previous = WallClock::now();
    while (!engine.IsQuitRequested()) {
        const WallClock::time_point now = WallClock::now();
        engine.Step(Seconds(now - std::exchange(previous, now)).count());
        std::this_thread::sleep_for(ShortestFrame(window) - (WallClock::now() - now));
    }
}

}  // namespace

int RunInWindow(EngineSettings settings, std::string title) {
    // From here on, an interrupt ends the game as cleanly as closing the window does.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    const base::ScopeExit closePlatform(SDL_Quit);

    Engine engine(std::move(settings));
    if (const auto failure = base::Attempt([&] { Window::Open({.title = std::move(title)}); })) {
        base::LogError("[窗口] 无法打开游戏窗口：{}", failure->message);
        return EXIT_FAILURE;
    }
    Audio::OpenDevice();
    engine.Start();
    Play(engine, *Window::Find());
    return EXIT_SUCCESS;
}

}  // namespace engine
