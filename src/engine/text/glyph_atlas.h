#pragma once

#include <unordered_map>

#include "engine/geometry.h"
#include "engine/text/font_face.h"

namespace engine {

class Texture;

/// A glyph's picture in an atlas.
struct AtlasGlyph {
    /// Null for a glyph without ink.
    std::shared_ptr<Texture> page;
    /// In pixels from the pen on the baseline, y down.
    Rect quad;
    Rect uv;
};

/// Renders glyphs as they are asked for and packs them into a few large textures. When those are full it starts
/// afresh; a draw list keeps the old ones alive for as long as it needs them.
class GlyphAtlas {
public:
    /// Larger text is drawn by magnifying.
    static constexpr float LargestSize = 320;

    /// The request's lengths count in quarters of a pixel. The result is valid until the next call.
    const AtlasGlyph& Get(FontFace& face, const GlyphRequest& request);
    /// The texture that new glyphs go to.
    const std::shared_ptr<Texture>& Page();
    void Clear();

private:
    /// A strip of the current page, filled from the left.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    AtlasGlyph Pack(const GlyphImage& image);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<uint64_t, AtlasGlyph> _glyphs;
    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    int _fullPages = 0;
};

}  // namespace engine
