#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "base/event.h"
#include "engine/engine.h"
#include "engine/geometry.h"

struct SDL_Window;

namespace engine {

class RenderDevice;

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title;
    /// In window points; without one, a 16:9 size that fits the desktop.
    std::optional<Vec2> size;
    /// Needs no display: the window exists only in memory.
    bool headless = false;
};

/// The game's one resizable window. Game code asks `Screen` for sizes.
class Window final : public Service {
public:
    /// Gives the running engine its window, with an event pump and a renderer. Throws `DisplayError`.
    static Window& Open(const WindowSettings& settings);
    /// Null when the engine has none.
    static Window* Find();

    explicit Window(const WindowSettings& settings);
    ~Window() override;

    /// In window points, which mouse events use.
    Vec2 Size() const { return _size; }
    Vec2 PixelSize() const { return _pixelSize; }
    Vec2 DesktopSize() const;
    /// In frames a second.
    int RefreshRate() const;
    void Resize(Vec2 size);

    /// Whether it is a window only in memory.
    bool IsHeadless() const;
    bool IsMinimised() const;
    SDL_Window* Handle() const { return _handle; }
    RenderDevice& Device() const { return *_device; }

private:
    void ReadSize();

    SDL_Window* _handle = nullptr;
    std::unique_ptr<RenderDevice> _device;
    Vec2 _size;
    Vec2 _pixelSize;
    base::Subscription _events;
};

/// The largest usual 16:9 size that leaves some room on a desktop.
Vec2 OpeningSize(Vec2 desktop);

}  // namespace engine
