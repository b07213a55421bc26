#pragma once

#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class Font;

/// A character as some face shows it.
struct FaceGlyph {
    /// Null for a character that leaves no ink.
    FontFace* face = nullptr;
    uint32_t index = 0;
    /// In font sizes.
    float advance = 0;
};

/// Keeps the open faces and the glyphs drawn from them. Game code goes through `Font` and `TextLayout`.
class FontLibrary final : public Service {
public:
    static FontLibrary& Current() { return Engine::Current().Get<FontLibrary>(); }

    FontLibrary();

    /// Null when the family is not installed or cannot be read.
    const Font* SystemFont(std::string_view family);
    const Font* BuiltInFont();
    const Font* DefaultFont();
    /// Null when the family is not installed, or after one warning when its file cannot be read.
    FontFace* FaceOf(const std::string& family, bool bold);

    /// From the font, where null means the default one; or from another if it lacks the character.
    FaceGlyph GlyphOf(const Font* font, bool bold, char32_t codePoint);
    GlyphAtlas& Atlas() { return _atlas; }

private:
    FontFace* FallbackFor(char32_t codePoint, bool bold);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    std::map<FaceLocation, std::unique_ptr<FontFace>> _faces;
    std::map<std::string, const Font*, std::less<>> _systemFonts;
    std::map<std::pair<char32_t, bool>, FontFace*> _fallbacks;
    std::optional<const Font*> _builtIn;
    std::optional<const Font*> _default;
    GlyphAtlas _atlas;
};

}  // namespace engine
