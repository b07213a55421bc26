/*
 * Composes a frame's draw list and has a device draw it, either to show in the window or to hand
 * back as a bitmap. World sprites are added first, then canvases, then the immediate GUI, so that
 * later ones cover earlier ones.
 */
#include "engine/draw/renderer.h"

#include "base/numbers.h"
#include "engine/draw/device/render_device.h"
#include "engine/draw/frame_stats.h"
#include "engine/draw/sprite.h"
#include "engine/draw/world_view.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"

namespace engine {

// Textures that the new scene still uses are loaded again when they are next drawn.
Renderer::Renderer()
    : _sceneLoaded(Scenes::Loaded().Subscribe([this](const std::string&) { Device().ReleaseTextures(); })) {}

Renderer::~Renderer() = default;

Bitmap Renderer::Capture() {
    Render();
    // Read before any Show, while the device still holds the picture.
    return Device().ReadBack();
}

void Renderer::Present() {
    const Window* window = Window::Find();
    // These conditions hold back only the window; Capture draws regardless.
    if (!_drawing || !window || window->IsMinimised()) return;
    Render();
    Device().Show();
}

RenderDevice& Renderer::Device() {
    if (const Window* window = Window::Find()) return window->Device();
    // Made on first need and then kept, so that drawing works without a window.
    if (!_spareDevice) _spareDevice = CreateSoftwareDevice(nullptr);
    return *_spareDevice;
}

void Renderer::Release(const Sprite& sprite) {
    if (sprite.Pixels()) Device().ReleaseTexture(*sprite.Pixels());
}

const DrawList& Renderer::Compose() {
    _list.Reset(Screen::PixelSize(), Screen::PixelScale());
    WorldView::Current().DrawSprites(_list);
    DrawingCanvases.Raise(_list);
    DrawingImmediateGui.Raise(_list);
    // Counted once everything has been added, as one draw call for each batch.
    FrameStats::Current().drawCalls = base::Count(_list.Batches());
    return _list;
}

void Renderer::Render() {
    Device().Draw(Compose(), Screen::PixelSize(), WorldView::Current().BackgroundColor());
}

}  // namespace engine
