#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/geometry.h"

namespace engine {

class Sprite;
class Texture;

/// A corner of a triangle, in device pixels from the top left. A triangle has one colour at all three.
struct Vertex {
    Vec2 position;
    /// Red, green, blue and alpha; premultiplied.
    std::array<uint8_t, 4> color;
    /// From the texture's top left corner, 0 to 1.
    Vec2 uv;
};

/// Whole device pixels from the top left; `right` and `bottom` lie outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelRect Within(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// One frame's picture, back to front, as runs of triangles that share a texture and a clip rectangle. Whatever is
/// transparent or outside the clip is dropped as it is added. Text is added by `TextLayout::Draw`.
class DrawList {
public:
    struct Batch {
        /// Null for plain colour.
        std::shared_ptr<Texture> texture;
        /// How many times the texture is halved.
        int level = 0;
        PixelRect clip;
        int firstVertex = 0;
        int vertexCount = 0;
        /// Its indices count from its first vertex.
        int firstIndex = 0;
        int indexCount = 0;
    };

    static constexpr Rect WholeSprite{{0, 0}, {1, 1}};

    /// Empties the list for a screen of this many device pixels.
    void Reset(Vec2 pixelSize, float pixelScale);

    // `rect` lies in a space of the caller's, from which `toScreen` leads to the logical screen.

    void AddRect(const Rect& rect, const Affine& toScreen, Color color);
    /// `part` is the piece of the sprite to show, in fractions of it from its bottom left corner.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint,
                   const Rect& part = WholeSprite);
    /// Nine-sliced by the sprite's border, one pixel of which takes `borderScale` units. Borders that do not fit
    /// shrink.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint,
                         float borderScale = 1);

    /// Until the matching `PopClip`, only what is inside this rectangle of the screen and the earlier ones shows.
    void PushClip(const Rect& screenRect);
    void PopClip();
    /// Whether any of this rectangle of the screen is inside the clip.
    bool IsVisible(const Rect& screenRect) const;

    // In device pixels, y down.

    const Affine& ScreenToDevice() const { return _screenToDevice; }
    /// `uv.min` is shown at `rect.min`, and `uv.max` at `rect.max`.
    void AddQuad(const std::shared_ptr<Texture>& texture, int level, const Rect& rect, const Affine& toDevice,
                 const Rect& uv, Pixel color);
    void AddTriangles(const std::shared_ptr<Texture>& texture, const PixelRect& clip, std::span<const Vertex> vertices,
                      std::span<const int> indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    bool IsInClip(const Rect& deviceRect) const;
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, int level, const PixelRect& clip);
    void Append(Batch& batch, std::span<const Vertex> vertices, std::span<const int> indices);

    Affine _screenToDevice;
    std::vector<PixelRect> _clips{PixelRect{}};
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace engine
