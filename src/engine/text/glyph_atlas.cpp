/*
 * Caches rendered glyphs by face and request, and packs new ones onto shelves in a texture page. A
 * miss goes from Get through Render and Pack to ShelfFor, which finds room or opens a new shelf or
 * page. Filling the last allowed page empties the whole cache, and glyphs are then rendered again
 * as they are needed.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/draw/texture.h"

namespace engine {
namespace {

constexpr int PageSide = 2048;
constexpr int MostPages = 2;
/// Clear pixels around each glyph, so that filtering never reaches its neighbours.
constexpr int Margin = 1;
/// Glyphs of about one height share a shelf.
constexpr int ShelfStep = 8;

uint64_t KeyOf(const FontFace& face, const GlyphRequest& request) {
    // Lengths count in quarters, so size 20.5 is stored as 82. Shift has only the lowest two bits
    // and must stay below one pixel; size and outline have twelve bits each, enough for lengths
    // below 1024.
    const auto quarters = [](float pixels) { return static_cast<uint64_t>(pixels * 4); };
    return static_cast<uint64_t>(face.Id()) << 50 | uint64_t{request.index} << 26 | quarters(request.size) << 14 |
           quarters(request.outline) << 2 | quarters(request.shift);
}

Vec2 PointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, const GlyphRequest& request) {
    const uint64_t key = KeyOf(face, request);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    // Pack may clear `_glyphs`, so the entry is added only afterwards.
    AtlasGlyph glyph = Pack(face.Render(request));
    return _glyphs[key] = std::move(glyph);
}

const std::shared_ptr<Texture>& GlyphAtlas::Page() {
    if (!_page) {
        _page = Texture::CreateAtlas(PageSide);
        // The first shelf covers the white corner and counts as full, so that no glyph is put
        // there.
        _shelves = {{.top = 0, .height = Texture::WhiteCornerSide, .used = PageSide}};
    }
    return _page;
}

void GlyphAtlas::Clear() {
    *this = {};
}

AtlasGlyph GlyphAtlas::Pack(const GlyphImage& image) {
    const int width = image.bitmap.width + 2 * Margin;
    const int height = image.bitmap.height + 2 * Margin;
    // Glyphs without ink, or with a side over half a page, get no picture. The limit also ensures
    // that a fresh page has room for whatever reaches ShelfFor.
    if (image.bitmap.pixels.empty() || std::max(width, height) > PageSide / 2) return {};

    // Heights round up to a multiple of the step: 23 becomes 24.
    Shelf& shelf = ShelfFor(width, (height + ShelfStep - 1) / ShelfStep * ShelfStep);
    const int left = std::exchange(shelf.used, shelf.used + width);
    _page->Paste(image.bitmap, left + Margin, shelf.top + Margin);

    const Vec2 size = PointOf(width, height);
    // The quad includes the margin, so it starts one pixel further out than the ink.
    const Vec2 fromPen = PointOf(image.left - Margin, image.top - Margin);
    const Vec2 inPage = PointOf(left, shelf.top);
    return {_page, {fromPen, fromPen + size}, {inPage / PageSide, (inPage + size) / PageSide}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    Page();
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= PageSide) return shelf;
    }
    const int top = _shelves.back().top + _shelves.back().height;
    if (top + height <= PageSide) return _shelves.emplace_back(Shelf{top, height});

    // Only the atlas lets go here; cached glyphs still hold their page. The second full page
    // clears these too, and the repeated call then starts on a new page.
    _page.reset();
    if (++_fullPages == MostPages) Clear();
    return ShelfFor(width, height);
}

}  // namespace engine
