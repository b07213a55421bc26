/*
 * Draws a finished draw list with plain SDL calls, as a measure of how fast a frame could be. What
 * is costly and needed once happens in the constructor: it settles on a renderer and uploads the
 * textures. `DrawFrame` then replays the batches in order, pairing batch and texture by index, and
 * `Finish` waits for the result, so a timing has to cover both calls.
 */
#include "bare_sdl.h"

#include "engine/draw/texture.h"
#include "measure.h"

namespace bench {

using engine::DrawList;
using engine::Vertex;

BareSdl::BareSdl(SDL_Window& window, DrawList list) : _list(std::move(list)), _renderer(SDL_GetRenderer(&window)) {
    if (!_renderer) {
        // `_ownRenderer` is declared before `_textures`, so the textures are destroyed first,
        // while their renderer still exists.
        _ownRenderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
        _renderer = _ownRenderer.get();
        Require(_renderer, "SDL has a software renderer");
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    // This also changes a renderer that belongs to the window, so frames drawn through it stop
    // waiting for the display too.
    SDL_RenderSetVSync(_renderer, 0);

    std::map<std::pair<int, int>, Texture> uploaded;
    for (const DrawList::Batch& batch : _list.Batches()) {
        // Batches with the same picture and level share one upload. A batch without a picture
        // keeps a null texture, which is still pushed so that `_textures[i]` belongs to batch i.
        Texture& texture = uploaded[{batch.texture ? batch.texture->Id() : 0, batch.level}];
        if (batch.texture && !texture) texture = Upload(*batch.texture->Load(batch.level));
        _textures.push_back(texture);
    }
}

void BareSdl::DrawFrame() const {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    for (size_t i = 0; i < _textures.size(); ++i) {
        const DrawList::Batch& batch = _list.Batches()[i];
        const SDL_Rect clip{batch.clip.left, batch.clip.top, batch.clip.Width(), batch.clip.Height()};
        SDL_RenderSetClipRect(_renderer, &clip);
        // The arrays handed over begin at the batch's first vertex, so its indices count from
        // there. Position, colour and uv lie interleaved, hence the stride of a whole `Vertex`.
        const Vertex& first = _list.Vertices()[batch.firstVertex];
        SDL_RenderGeometryRaw(_renderer, _textures[i].get(), &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertexCount, &_list.Indices()[batch.firstIndex], batch.indexCount,
                              sizeof(int));
    }
    SDL_RenderPresent(_renderer);
}

void BareSdl::Finish() const {
    const SDL_Rect corner{0, 0, 1, 1};
    // Reading back forces SDL to carry out what is queued and wait for it; one pixel is enough for
    // that.
    engine::Pixel pixel = 0;
    SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

BareSdl::Texture BareSdl::Upload(const engine::Bitmap& bitmap) const {
    Texture texture(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        SDL_DestroyTexture);
    Require(texture != nullptr, "SDL makes a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(engine::Pixel));
    return texture;
}

}  // namespace bench
