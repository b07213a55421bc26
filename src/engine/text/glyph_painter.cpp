#include "engine/text/glyph_painter.h"

#include "base/numbers.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

/// Below this many pixels, half a pixel of size or spacing can be seen.
constexpr float SmallSize = 28;
constexpr float WidestOutline = 32;

float RoundTo(float value, float step) {
    return std::floor(value / step + 0.5f) * step;
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Affine& toScreen, float fontSize, float outlineWidth, Color color)
    : _list(list),
      _atlas(FontLibrary::Current().Atlas()),
      _toDevice(list.ScreenToDevice() * toScreen),
      _color(ToPixel(color)) {
    const Vec2 right = _toDevice.xAxis;
    const Vec2 up = _toDevice.yAxis;
    const float scale = std::max(right.Length(), up.Length());
    const float size = fontSize * scale;
    if (!(size >= 1) || !std::isfinite(size)) _color = 0;

    // Sizes come in steps, so that a growing label does not render its glyphs anew in every frame.
    _request.size = std::min(RoundTo(size, size < SmallSize ? 0.5f : 1), GlyphAtlas::LargestSize);
    const float unitsPerPixel = fontSize / _request.size;
    if (outlineWidth > 0)
        _request.outline = base::Clamp(RoundTo(outlineWidth / unitsPerPixel, 0.25f), 1.0f, WidestOutline);

    _onPixelGrid = right.y == 0 && up.x == 0 && right.x > 0 && std::abs(right.x + up.y) < scale * 0.001f &&
                   size <= GlyphAtlas::LargestSize;
    if (!_onPixelGrid) _glyphToDevice = {right * unitsPerPixel, -up * unitsPerPixel};
}

void GlyphPainter::Draw(FontFace& face, uint32_t index, Vec2 lineStart, float x) {
    if (_color == 0) return;
    _request.index = index;
    if (_onPixelGrid) {
        // Counted from a whole pixel, so that a moving line keeps the same glyph pictures.
        const Vec2 start = _toDevice.Apply(lineStart);
        const float pen = RoundTo(x * _toDevice.xAxis.x, _request.size < SmallSize ? 0.5f : 1);
        _request.shift = pen - std::floor(pen);
        _glyphToDevice.origin = {RoundTo(start.x, 1) + std::floor(pen), RoundTo(start.y, 1)};
    } else {
        _glyphToDevice.origin = _toDevice.Apply(lineStart + Vec2{x, 0});
    }
    const AtlasGlyph& glyph = _atlas.Get(face, _request);
    if (glyph.page) _list.AddQuad(glyph.page, 0, glyph.quad, _glyphToDevice, glyph.uv, _color);
}

}  // namespace engine
