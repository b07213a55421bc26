#pragma once

#include "base/event.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"

namespace engine {

class RenderDevice;
class Sprite;

/// Puts each frame into the window: the world as the main camera sees it, then the canvases, then the immediate GUI.
class Renderer final : public Service {
public:
    // Raised for every picture that is made, which may be none or several in a frame. Listeners only draw.
    base::Event<DrawList&> DrawingCanvases;
    base::Event<DrawList&> DrawingImmediateGui;

    static Renderer& Current() { return Engine::Current().Get<Renderer>(); }

    Renderer();
    ~Renderer() override;

    /// While this is off, or there is no window, frames draw nothing and cost nothing.
    void SetDrawing(bool drawing) { _drawing = drawing; }

    /// What would be drawn of the game as it stands. The list is good until the next picture is made.
    const DrawList& Compose();
    /// A picture of the game as it stands, in device pixels. It needs no window, and works while drawing is off.
    Bitmap Capture();
    /// For a picture put away for good, which would otherwise stay with the device for a minute beside the one that
    /// replaces it. Should it be drawn again after all, it is read again.
    void Release(const Sprite& sprite);

private:
    void Present() override;
    RenderDevice& Device();
    void Render();

    DrawList _list;
    /// Serves while there is no window.
    std::unique_ptr<RenderDevice> _spareDevice;
    bool _drawing = true;
    base::Subscription _sceneLoaded;
};

}  // namespace engine
