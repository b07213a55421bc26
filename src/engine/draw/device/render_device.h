#pragma once

#include "engine/draw/draw_list.h"

struct SDL_Window;

namespace engine {

/// Turns draw lists into pictures. It loads each texture when it is first drawn, and lets go of those long unused.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual void Draw(const DrawList& list, Vec2 pixelSize, Color background) = 0;
    /// What was drawn and not yet shown.
    virtual Bitmap ReadBack() = 0;
    virtual void Show() = 0;

    virtual void ReleaseTextures() = 0;
    virtual void ReleaseTexture(const Texture& texture) = 0;
    /// Whether `Show` is meant to wait for the display.
    virtual bool HasVsync() const { return false; }
};

/// Null when the system has no suitable graphics driver.
std::unique_ptr<RenderDevice> CreateGpuDevice(SDL_Window& window);
/// Without a window it draws only into memory.
std::unique_ptr<RenderDevice> CreateSoftwareDevice(SDL_Window* window);

}  // namespace engine
