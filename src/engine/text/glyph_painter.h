#pragma once

#include "engine/draw/draw_list.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

/// Draws glyphs of one size and colour, rendered at the size they have on the device. Upright text is set on whole
/// pixels, which keeps it crisp.
class GlyphPainter {
public:
    /// The baseline's height over the middle of a line, in font sizes: it centres Chinese characters.
    static constexpr float BaselineFromMiddle = -0.38f;

    GlyphPainter(DrawList& list, const Affine& toScreen, float fontSize, float outlineWidth, Color color);

    /// `x` counts along the baseline from `lineStart`.
    void Draw(FontFace& face, uint32_t index, Vec2 lineStart, float x);

private:
    DrawList& _list;
    GlyphAtlas& _atlas;
    Affine _toDevice;
    Pixel _color;
    GlyphRequest _request;
    /// From the pixels of a rendered glyph to the device's.
    Affine _glyphToDevice;
    bool _onPixelGrid;
};

}  // namespace engine
