/*
 * Draws batches of triangles with SDL's accelerated renderer. `Draw` clears the target, draws the
 * batches in list order and then lets the cache release idle textures; `Show` presents the result.
 * `ReadBack` belongs between the two, because SDL does not promise the contents of the target
 * after presenting. Textures are made when a batch asks for them, and are patched later where
 * their bitmap has changed.
 */
#include <SDL.h>

#include "base/log.h"
#include "engine/draw/device/render_device.h"
#include "engine/draw/device/texture_cache.h"

namespace engine {
namespace {

using RendererHandle = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;
using TextureHandle = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// The colours are already multiplied by alpha, so the source counts in full. SDL's ordinary
// blending would multiply by alpha a second time and darken soft edges.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

void Upload(SDL_Texture* texture, const Bitmap& bitmap, const PixelRect& area) {
    const SDL_Rect rect = ToSdl(area);
    // The pitch is that of the whole bitmap even for a small area, so that each row of the area
    // starts in the right place.
    SDL_UpdateTexture(texture, &rect, bitmap.Row(area.top) + area.left, bitmap.width * sizeof(Pixel));
}

class GpuDevice final : public RenderDevice {
public:
    GpuDevice(RendererHandle renderer, const SDL_RendererInfo& info) : _renderer(std::move(renderer)), _info(info) {}

    void Draw(const DrawList& list, Vec2, Color background) override {
        const Pixel clear = ToPixel(background);
        SDL_SetRenderDrawColor(_renderer.get(), clear >> 16 & 0xFF, clear >> 8 & 0xFF, clear & 0xFF, 0xFF);
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        SDL_RenderClear(_renderer.get());
        for (const DrawList::Batch& batch : list.Batches()) DrawBatch(list, batch);
        // Comes last, when every batch of this frame has asked for its texture.
        _textures.ReleaseIdle();
    }

    Bitmap ReadBack() override {
        int width = 0;
        int height = 0;
        // The output is measured in pixels, which can differ from the window's size on dense
        // displays.
        SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
        Bitmap picture = Bitmap::Blank(width, height);
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                             width * sizeof(Pixel));
        return picture;
    }

    void Show() override { SDL_RenderPresent(_renderer.get()); }
    void ReleaseTextures() override { _textures.Clear(); }
    void ReleaseTexture(const Texture& texture) override { _textures.Release(texture.Id()); }
    bool HasVsync() const override { return (_info.flags & SDL_RENDERER_PRESENTVSYNC) != 0; }

private:
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
        SDL_Texture* texture = batch.texture ? Prepare(batch) : nullptr;
        // A batch that has no texture is drawn in its plain colours, but one whose texture could
        // not be made is skipped, or it would show as a solid shape.
        if (batch.texture && !texture) return;
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(_renderer.get(), &clip);
        const Vertex& first = list.Vertices()[batch.firstVertex];
        // Position, colour and texture coordinates lie side by side in each vertex, so all three
        // use the size of a vertex as their stride. The pointers start at the batch's first
        // vertex, so its indices count from there.
        SDL_RenderGeometryRaw(_renderer.get(), texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount,
                              sizeof(int));
    }

    SDL_Texture* Prepare(const DrawList::Batch& batch) {
        SDL_Texture* texture = _textures.Get(batch, [&] { return Create(batch.texture->Load(batch.level)); }).get();
        // Only the changed area is sent, which spares making the texture anew after a small edit.
        if (const PixelRect changes = batch.texture->TakeChanges(); texture && !changes.IsEmpty()) {
            Upload(texture, *batch.texture->Load(0), changes);
            ++FrameStats::Current().texturesUploaded;
        }
        return texture;
    }

    TextureHandle Create(std::shared_ptr<const Bitmap> bitmap) {
        // A floor is wider than some drivers allow. Blurred is better than missing.
        const int limit = std::min(_info.max_texture_width, _info.max_texture_height);
        // With a limit of 2048, a width of 5000 is halved to 2500 and then to 1250. Texture
        // coordinates run from 0 to 1, so the smaller texture still covers the same shape. A limit
        // of 0 means that SDL reports none.
        while (limit > 0 && std::max(bitmap->width, bitmap->height) > limit) {
            bitmap = std::make_shared<Bitmap>(bitmap->Halved());
        }
        TextureHandle texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                bitmap->width, bitmap->height),
                              SDL_DestroyTexture);
        // The empty handle reaches `DrawBatch` as null, so a failure costs these batches and not
        // the whole frame.
        if (!texture) {
            base::LogWarning("[绘制] 无法创建 {}×{} 的贴图：{}", bitmap->width, bitmap->height, SDL_GetError());
            return texture;
        }
        // Textured triangles blend by the texture's own mode; the mode set on the renderer in
        // `CreateGpuDevice` serves those without a texture.
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        Upload(texture.get(), *bitmap, {0, 0, bitmap->width, bitmap->height});
        return texture;
    }

    // Declared before the textures and so destroyed after them. SDL frees a renderer's textures
    // along with it, and the handles would then destroy them a second time.
    RendererHandle _renderer;
    SDL_RendererInfo _info;
    TextureCache<TextureHandle> _textures;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateGpuDevice(SDL_Window& window) {
    RendererHandle renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                            SDL_DestroyRenderer);
    SDL_RendererInfo info{};
    // The blend mode is tried here because not every driver supports custom ones. Any failure
    // gives null, and the handle destroys a renderer that was already made.
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 ||
        SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        return nullptr;
    }
    return std::make_unique<GpuDevice>(std::move(renderer), info);
}

}  // namespace engine
