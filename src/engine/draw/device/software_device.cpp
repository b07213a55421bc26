/*
 * Draws on the processor into a bitmap kept in memory, which can then be copied out or converted
 * into the window's surface. Each Draw starts the picture afresh and loads textures into the cache
 * as its batches call for them. ReadBack and Show only read that picture, so they give whatever
 * the last Draw left.
 */
#include <SDL.h>

#include "base/numbers.h"
#include "engine/draw/device/rasterizer.h"
#include "engine/draw/device/render_device.h"
#include "engine/draw/device/texture_cache.h"

namespace engine {
namespace {

class SoftwareDevice final : public RenderDevice {
public:
    explicit SoftwareDevice(SDL_Window* window) : _window(window) {}

    void Draw(const DrawList& list, Vec2 pixelSize, Color background) override {
        Rasterizer rasterizer(_picture);
        rasterizer.Clear(base::RoundToInt(pixelSize.x), base::RoundToInt(pixelSize.y), background);
        for (const DrawList::Batch& batch : list.Batches()) {
            rasterizer.DrawTriangles(std::span(list.Vertices()).subspan(batch.firstVertex, batch.vertexCount),
                                     std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount),
                                     batch.texture ? Prepare(batch) : nullptr, batch.clip);
        }
        // Comes after the batches, so that the textures just drawn count as recently used.
        _textures.ReleaseIdle();
    }

    Bitmap ReadBack() override { return _picture; }

    void Show() override {
        SDL_Surface* surface = _window ? SDL_GetWindowSurface(_window) : nullptr;
        if (!surface) return;
        // Window and picture can differ in size, so only the part they share is copied. This
        // format ignores the top byte of each pixel, where the alpha is.
        SDL_ConvertPixels(std::min(surface->w, _picture.width), std::min(surface->h, _picture.height),
                          SDL_PIXELFORMAT_RGB888, _picture.pixels.data(), _picture.width * sizeof(Pixel),
                          surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(_window);
    }

    void ReleaseTextures() override { _textures.Clear(); }
    void ReleaseTexture(const Texture& texture) override { _textures.Release(texture.Id()); }

private:
    const Bitmap* Prepare(const DrawList::Batch& batch) {
        // The plain pointer stays good while the batch is drawn, because the cache entry shares
        // the bitmap and idle entries go only after the last batch.
        const Bitmap* bitmap = _textures.Get(batch, [&] { return batch.texture->Load(batch.level); }).get();
        // The bitmap is shared and already has the changes; they are counted so that both devices report alike.
        if (!batch.texture->TakeChanges().IsEmpty()) ++FrameStats::Current().texturesUploaded;
        return bitmap;
    }

    // May be null; Show then does nothing.
    SDL_Window* _window;
    Bitmap _picture;
    TextureCache<std::shared_ptr<const Bitmap>> _textures;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateSoftwareDevice(SDL_Window* window) {
    return std::make_unique<SoftwareDevice>(window);
}

}  // namespace engine
