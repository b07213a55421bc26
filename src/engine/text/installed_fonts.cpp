/*
 * Asks fontconfig which installed fonts fit a family name or a character. Find lists the faces of
 * one exact family and ranks them itself, so an unknown name gives nothing. The other two lookups
 * use fontconfig's own matching, which settles for the nearest font and yields a family name that
 * can be passed to Find.
 */
#include "engine/text/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <span>

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

FcConfig* Catalogue() {
    // Loaded on first use and kept until the program ends.
    static const Owned<FcConfig> catalogue(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    return catalogue.get();
}

Owned<FcPattern> OutlineFontsOf(const std::string& family) {
    Owned<FcPattern> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // FontFace rejects fonts that are not scalable, so bitmap fonts are left out here.
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    return pattern;
}

std::string TextOf(const FcPattern* font, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(font, property, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

int NumberOf(const FcPattern* font, const char* property, int fallback) {
    // `fallback` doubles as the output: it keeps its value when the font lacks the property.
    FcPatternGetInteger(font, property, 0, &fallback);
    return fallback;
}

std::string BestPlainFamily(std::optional<char32_t> needed) {
    const Owned<FcPattern> pattern = OutlineFontsOf("sans-serif");
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    if (needed) {
        const Owned<FcCharSet> characters(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(characters.get(), *needed);
        // This steers the match towards fonts with the character but does not guarantee it, so
        // callers must check the face.
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    }
    // FcFontMatch expects both substitutions first; the configured ones turn a generic name such
    // as sans-serif into real families.
    FcConfigSubstitute(Catalogue(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(Catalogue(), pattern.get(), &result), FcPatternDestroy);
    return match ? TextOf(match.get(), FC_FAMILY) : "";
}

}  // namespace

std::optional<FaceLocation> InstalledFonts::Find(const std::string& family, bool bold) {
    // The listed fonts carry only the properties named here, so whatever the ranking below reads
    // must be among them.
    const Owned<FcObjectSet> properties(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr),
                                        FcObjectSetDestroy);
    const Owned<FcFontSet> fonts(FcFontList(Catalogue(), OutlineFontsOf(family).get(), properties.get()),
                                 FcFontSetDestroy);
    if (!fonts || fonts->nfont == 0) return std::nullopt;

    const auto weightOf = [](const FcPattern* font) { return NumberOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR); };
    // Compared in order: upright before slanted, then nearest to normal width, then nearest to the
    // wanted weight. The file name settles ties, so the choice does not depend on the order of the
    // list.
    const FcPattern* best = std::ranges::min(std::span(fonts->fonts, fonts->nfont), {}, [&](const FcPattern* font) {
        return std::tuple(NumberOf(font, FC_SLANT, FC_SLANT_ROMAN),
                          std::abs(NumberOf(font, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL),
                          std::abs(weightOf(font) - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)),
                          TextOf(font, FC_FILE));
    });
    // Strings are copied out before `fonts` frees the patterns. If bold is wanted and a family has
    // only regular (80) and medium (100), medium is nearer to 200, but lies below demibold (180)
    // and so is thickened.
    return FaceLocation{TextOf(best, FC_FILE), NumberOf(best, FC_INDEX, 0),
                        bold && weightOf(best) < FC_WEIGHT_DEMIBOLD};
}

std::string InstalledFonts::PlainFamily() {
    return BestPlainFamily(std::nullopt);
}

std::string InstalledFonts::FamilyFor(char32_t codePoint) {
    return BestPlainFamily(codePoint);
}

}  // namespace engine
