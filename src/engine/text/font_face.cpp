/*
 * Opens one face of a font file with FreeType, measures its characters and renders its glyphs as
 * white bitmaps. Metrics are cached in font sizes, so one entry serves text of every size.
 * Rendering works on the outline first (thicken, shift, grow) and only then turns it into pixels.
 */
#include "engine/text/font_face.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "base/scope.h"

namespace engine {
namespace {

constexpr float ThickeningPerSize = 0.035f;

FT_Pos ToSixtyFourths(float pixels) {
    // FreeType's 26.6 fixed point: 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

FT_Face OpenFace(FT_Library library, const FaceLocation& location) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, location.file.c_str(), location.index, &face) != 0)
        throw base::FileError("无法读取字体文件");
    return face;
}

/// Blending in sRGB makes thin light strokes look weaker than they are, so partial coverage is raised a little.
Pixel InkOf(uint32_t coverage) {
    // 0 and 255 stay as they are, while 128 becomes 143. The product repeats that byte in all four
    // channels.
    return (coverage + coverage * (255 - coverage) / 1024) * 0x01010101;
}

void Grow(FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToSixtyFourths(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border and frees the old one, hence the parameter by
    // reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage ImageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    // FreeType counts `top` upwards from the baseline, the image downwards.
    GlyphImage image{Bitmap::Blank(static_cast<int>(source.width), static_cast<int>(source.rows)), glyph.left,
                     -glyph.top};
    for (int y = 0; y < image.bitmap.height; ++y) {
        const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        std::transform(row, row + source.width, image.bitmap.Row(y), InkOf);
    }
    return image;
}

}  // namespace

// `_location` is declared before `_face`, so it is already set when OpenFace reads it. If the body
// throws, `_face` still closes the file.
FontFace::FontFace(FT_Library library, FaceLocation location, int id)
    : _location(std::move(location)), _id(id), _face(OpenFace(library, _location), FT_Done_Face) {
    if (!FT_IS_SCALABLE(_face)) throw base::FileError("不是矢量字体");
}

FontFace::Metrics FontFace::MetricsOf(char32_t codePoint) {
    const auto [entry, isNew] = _metrics.try_emplace(codePoint);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(_face.get(), codePoint);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 1000 in a face with 2000 units per em give 0.5.
        FT_Get_Advance(_face.get(), index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) / static_cast<float>(_face->units_per_EM)};
    }
    return entry->second;
}

GlyphImage FontFace::Render(const GlyphRequest& request) {
    if (std::exchange(_currentSize, request.size) != request.size) {
        // At 72 dots per inch a point is a pixel, so the size can be passed as it is.
        FT_Set_Char_Size(_face.get(), 0, ToSixtyFourths(request.size), 72, 72);
    }
    // Light hinting is vertical only, so the widths that the layout used stay true.
    if (FT_Load_Glyph(_face.get(), request.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = _face->glyph->outline;
    const FT_Pos thickening = _location.thickened ? ToSixtyFourths(request.size * ThickeningPerSize) : 0;
    if (thickening > 0) FT_Outline_Embolden(&outline, thickening);
    // Emboldening grows the outline right and up, so half of it is taken back to keep the glyph
    // centred. At size 100 it is 224 sixty-fourths, and 112 are taken back.
    FT_Outline_Translate(&outline, ToSixtyFourths(request.shift) - thickening / 2, -thickening / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(_face->glyph, &glyph) != 0) return {};
    // Captures by reference, because the steps below replace `glyph` and the last one must be
    // freed.
    const base::ScopeExit release([&] { FT_Done_Glyph(glyph); });
    if (request.outline > 0) Grow(glyph, request.outline);
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};
    return ImageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

}  // namespace engine
