/*
 * Finds and opens faces, and picks the face that shows each character. A family name leads to a
 * file location and that to one shared FontFace, while a `Font` asks back here for its faces.
 * GlyphOf starts from the given font and turns to a fallback face only for characters which that
 * one lacks. Failed lookups are remembered like successful ones, so they are not repeated for
 * every character.
 */
#include "engine/text/font_library.h"

#include <freetype/freetype.h>

#include "base/guarded.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/text/font.h"
#include "engine/text/installed_fonts.h"

namespace engine {
namespace {

constexpr std::string_view DefaultFontPath = "Fonts & Materials/Default";
constexpr float TabAdvance = 1;

FT_Library OpenLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

/// Controls, joiners, direction marks, separators and variation selectors.
bool TakesNoRoom(char32_t codePoint) {
    return base::IsControl(codePoint) || (codePoint >= 0x200B && codePoint <= 0x200F) ||
           (codePoint >= 0x2028 && codePoint <= 0x202E) || (codePoint >= 0xFE00 && codePoint <= 0xFE0F) ||
           codePoint == 0x2060 || codePoint == 0xFEFF;
}

}  // namespace

// The library is declared before `_faces` and so destroyed after them: each face must be closed
// while its library still lives.
FontLibrary::FontLibrary() : _library(OpenLibrary(), FT_Done_FreeType) {}

const Font* FontLibrary::SystemFont(std::string_view family) {
    // The entry is made before the face is tried, so an unknown family stays in the map as null.
    const auto [entry, isNew] = _systemFonts.try_emplace(std::string(family));
    if (isNew && FaceOf(entry->first, false)) {
        Font* font = Assets::Create<Font>(entry->first);
        font->families = {entry->first};
        entry->second = font;
    }
    return entry->second;
}

const Font* FontLibrary::BuiltInFont() {
    // An empty optional means not looked up yet; one that holds null means looked up and not
    // found.
    if (!_builtIn) _builtIn = SystemFont(InstalledFonts::PlainFamily());
    return *_builtIn;
}

const Font* FontLibrary::DefaultFont() {
    if (!_default) _default = Assets::Load<Font>(DefaultFontPath);
    return *_default;
}

FontFace* FontLibrary::FaceOf(const std::string& family, bool bold) {
    const std::optional<FaceLocation> location = InstalledFonts::Find(family, bold);
    if (!location) return nullptr;
    // Keyed by location, so families that lead to the same file and index share a face.
    // `thickened` is part of the key, which keeps a thickened face apart from the plain one.
    const auto [entry, isNew] = _faces.try_emplace(*location);
    std::unique_ptr<FontFace>& face = entry->second;
    if (isNew) {
        // The new entry is already counted, so the first face gets id 1. If opening throws, the
        // entry stays null and later calls return it without another try.
        const auto open = [&] { face = std::make_unique<FontFace>(_library.get(), *location, base::Count(_faces)); };
        base::Guarded(base::Format("[字体] {}：", location->file), open, base::LogLevel::Warning);
    }
    return face.get();
}

FaceGlyph FontLibrary::GlyphOf(const Font* font, bool bold, char32_t codePoint) {
    if (codePoint == U'\t') return {.advance = TabAdvance};
    if (!font) font = DefaultFont();
    if (!font) font = BuiltInFont();
    FontFace* face = font ? font->Face(bold) : nullptr;
    if (!face || TakesNoRoom(codePoint)) return {};

    // Index 0 is the glyph for missing characters. Without a fallback the first face is kept and
    // shows that glyph.
    if (face->MetricsOf(codePoint).index == 0) {
        if (FontFace* fallback = FallbackFor(codePoint, bold)) face = fallback;
    }
    const FontFace::Metrics metrics = face->MetricsOf(codePoint);
    // White space keeps its advance but gets no face, so there is nothing to draw.
    return {base::IsWhiteSpace(codePoint) ? nullptr : face, metrics.index, metrics.advance};
}

FontFace* FontLibrary::FallbackFor(char32_t codePoint, bool bold) {
    const auto [entry, isNew] = _fallbacks.try_emplace({codePoint, bold});
    if (isNew) {
        FontFace* face = FaceOf(InstalledFonts::FamilyFor(codePoint), bold);
        // The matched family is only the nearest one and may lack the character too.
        if (face && face->MetricsOf(codePoint).index != 0) entry->second = face;
    }
    return entry->second;
}

}  // namespace engine
