/*
 * Gathers rectangles, sprites and ready-made triangles into shared vertex and index arrays, cut
 * into batches. Reset comes first in a frame, since it sets the transform to device pixels and the
 * outermost clip. Rectangles and sprites pass through AddQuad, which drops what cannot be seen,
 * while triangles come with their own clip. For both, BatchFor extends the last batch or opens a
 * new one and Append fills it; earlier batches are not reopened, so the order of calls is the
 * order of drawing.
 */
#include "engine/draw/draw_list.h"

#include "base/numbers.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

/// Bilinear filtering starts to skip pixels when it takes about two steps for one.
constexpr float MostTexelsToAPixel = 1.8f;
// Eight halvings take a side of 256 texels down to one.
constexpr int DeepestLevel = 8;

/// By the axis that is shrunk less, so that a squeezed bar stays sharp.
int LevelFor(Vec2 texels, Vec2 size, const Affine& toDevice) {
    // Texels to a device pixel along each axis. With 400 texels on 100 pixels across and 50 on 50
    // upwards the ratios are 4 and 1, and the 1 keeps the texture at full size.
    float ratio = std::min(std::abs(texels.x / (size.x * toDevice.xAxis.Length())),
                           std::abs(texels.y / (size.y * toDevice.yAxis.Length())));
    int level = 0;
    // A ratio of 5 becomes 2.5 and then 1.25, which gives level 2. The limit also ends the loop
    // for an infinite ratio, as from a rectangle without size.
    for (; ratio > MostTexelsToAPixel && level < DeepestLevel; ratio /= 2) ++level;
    return level;
}

/// Textures count from the top, sprites from the bottom.
Rect UvOf(const Rect& part) {
    // Only the meaning of y is turned over, so min.y comes out larger than max.y: a part from 0 to
    // 0.25 becomes 1 to 0.75.
    return {{base::Clamp01(part.min.x), base::Clamp01(1 - part.min.y)},
            {base::Clamp01(part.max.x), base::Clamp01(1 - part.max.y)}};
}

/// The four edges of three slices along one axis.
std::array<float, 4> SliceEdges(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 10 and 30 in a length of 20 are halved to 5 and 15, which leaves the middle slice
    // empty. Without borders there is nothing to divide by.
    const float shrink = borders > 0 ? base::Clamp01((to - from) / borders) : 1;
    return {from, from + firstBorder * shrink, to - lastBorder * shrink, to};
}

/// A thin line would otherwise come and go with its place between the pixels.
Rect AtLeastOnePixel(Rect rect) {
    const Vec2 centre = rect.Centre();
    const auto widen = [](float middle, float& low, float& high) {
        // A side without length stays empty. One from 10.8 to 11.1 has its middle at 10.95 and
        // becomes 10 to 11, exactly one row or column.
        if (high <= low || high - low >= 1) return;
        low = std::floor(middle);
        high = low + 1;
    };
    widen(centre.x, rect.min.x, rect.max.x);
    widen(centre.y, rect.min.y, rect.max.y);
    return rect;
}

}  // namespace

PixelRect PixelRect::Within(const PixelRect& other) const {
    // Rectangles that do not meet give a right before the left or a bottom above the top, which
    // IsEmpty recognises.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void DrawList::Reset(Vec2 pixelSize, float pixelScale) {
    // The screen's y runs up and the device's down: at scale 2 and a height of 1080, y = 100 lands
    // on 880.
    _screenToDevice = {{pixelScale, 0}, {0, -pixelScale}, {0, pixelSize.y}};
    // This first clip is never popped, so there is always a last one to read.
    _clips = {{0, 0, base::RoundToInt(pixelSize.x), base::RoundToInt(pixelSize.y)}};
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::AddRect(const Rect& rect, const Affine& toScreen, Color color) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const Affine toDevice = _screenToDevice * toScreen;
    // Widening to whole pixels works only while the sides stay parallel to the device's axes. The
    // rectangle is then already in device pixels and needs no further transform.
    if (toDevice.xAxis.y == 0 && toDevice.yAxis.x == 0) {
        AddQuad(nullptr, 0, AtLeastOnePixel(toDevice.Bounds(rect)), {}, {}, ToPixel(color));
    } else {
        AddQuad(nullptr, 0, rect, toDevice, {}, ToPixel(color));
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint, const Rect& part) {
    const Affine toDevice = _screenToDevice * toScreen;
    // Only the texels of the shown part are spread over the rectangle, so half a sprite counts
    // half its width.
    const int level = LevelFor(sprite.Size() * part.Size(), rect.Size(), toDevice);
    AddQuad(sprite.Pixels(), level, rect, toDevice, UvOf(part), ToPixel(tint));
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color tint,
                               float borderScale) {
    const auto [left, bottom, right, top] = sprite.border;
    if (left + bottom + right + top <= 0) return AddSprite(sprite, rect, toScreen, tint);

    const Vec2 size = sprite.Size();
    // Positions use the scaled borders, texture fractions the sprite's own. A sprite 64 wide with
    // borders of 16, drawn 100 wide at scale 0.5, is cut at 0, 8, 92 and 100, and its texture at
    // 0, 0.25, 0.75 and 1.
    const auto xs = SliceEdges(rect.min.x, rect.max.x, left * borderScale, right * borderScale);
    const auto ys = SliceEdges(rect.min.y, rect.max.y, bottom * borderScale, top * borderScale);
    const auto us = SliceEdges(0, 1, left / size.x, right / size.x);
    const auto vs = SliceEdges(0, 1, bottom / size.y, top / size.y);
    const Affine toDevice = _screenToDevice * toScreen;
    // Measured on the borders, where one texel takes borderScale units, and not on the stretched
    // middle. One level for all slices lets them share a batch.
    const int level = LevelFor({1, 1}, {borderScale, borderScale}, toDevice);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (xs[x] >= xs[x + 1] || ys[y] >= ys[y + 1]) continue;
            AddQuad(sprite.Pixels(), level, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, toDevice,
                    UvOf({{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}), ToPixel(tint));
        }
    }
}

void DrawList::PushClip(const Rect& screenRect) {
    const Rect area = _screenToDevice.Bounds(screenRect);
    const PixelRect clip{base::RoundToInt(area.min.x), base::RoundToInt(area.min.y), base::RoundToInt(area.max.x),
                         base::RoundToInt(area.max.y)};
    // Each clip is stored already cut by those around it, so only the last needs testing. An empty
    // one is pushed too, to keep pushes and pops paired.
    _clips.push_back(clip.Within(_clips.back()));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

bool DrawList::IsVisible(const Rect& screenRect) const {
    return IsInClip(_screenToDevice.Bounds(screenRect));
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, int level, const Rect& rect, const Affine& toDevice,
                       const Rect& uv, Pixel color) {
    // With premultiplied colour, zero in every channel leaves the picture as it was.
    if (color == 0) return;
    const Rect bounds = toDevice.Bounds(rect);
    if (!IsInClip(bounds) || !std::isfinite(bounds.Width() + bounds.Height())) return;

    const auto byte = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
    // A pixel holds alpha in its top byte, then red, green and blue: 0x80402010 becomes 0x40,
    // 0x20, 0x10, 0x80.
    const std::array bytes{byte(16), byte(8), byte(0), byte(24)};
    const std::array<Vertex, 4> corners{{{toDevice.Apply(rect.min), bytes, uv.min},
                                         {toDevice.Apply({rect.max.x, rect.min.y}), bytes, {uv.max.x, uv.min.y}},
                                         {toDevice.Apply(rect.max), bytes, uv.max},
                                         {toDevice.Apply({rect.min.x, rect.max.y}), bytes, {uv.min.x, uv.max.y}}}};
    // Two triangles that share the diagonal from rect.min to rect.max.
    Append(BatchFor(texture, level, _clips.back()), corners, std::array{0, 1, 2, 0, 2, 3});
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, const PixelRect& clip,
                            std::span<const Vertex> vertices, std::span<const int> indices) {
    const PixelRect visible = clip.Within(_clips.back());
    // Tested before BatchFor is called, which could otherwise open a batch with nothing in it.
    if (!visible.IsEmpty() && !indices.empty()) Append(BatchFor(texture, 0, visible), vertices, indices);
}

bool DrawList::IsInClip(const Rect& deviceRect) const {
    const PixelRect& clip = _clips.back();
    return !clip.IsEmpty() && deviceRect.Overlaps({{static_cast<float>(clip.left), static_cast<float>(clip.top)},
                                                   {static_cast<float>(clip.right), static_cast<float>(clip.bottom)}});
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, int level, const PixelRect& clip) {
    if (!_batches.empty() && _batches.back().clip == clip && _batches.back().level == level) {
        // Plain colour samples the top left corner, so boxes and text can alternate within one batch.
        Batch& last = _batches.back();
        // A plain batch can take on the texture of what follows, because its quads have all their
        // uv at 0, 0 and still find white there. If both are null, the next line's first test
        // holds, so the second never looks into a null texture.
        if (!last.texture && texture && texture->HasWhiteCorner()) last.texture = texture;
        if (last.texture == texture || (!texture && last.texture->HasWhiteCorner())) return last;
    }
    return _batches.emplace_back(Batch{.texture = texture,
                                       .level = level,
                                       .clip = clip,
                                       .firstVertex = base::Count(_vertices),
                                       .firstIndex = base::Count(_indices)});
}

void DrawList::Append(Batch& batch, std::span<const Vertex> vertices, std::span<const int> indices) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Offsets by the vertices already in the batch, so the count must grow only afterwards. A
    // second quad gets 4, 5, 6, 4, 6, 7.
    for (const int index : indices) _indices.push_back(batch.vertexCount + index);
    batch.vertexCount += base::Count(vertices);
    batch.indexCount += base::Count(indices);
}

}  // namespace engine
