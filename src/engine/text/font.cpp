/*
 * Turns a font asset's list of families into an open face. The first installed family wins, the
 * built-in font stands in when there is none, and the face found is kept per weight. The static
 * lookups only forward to the current library.
 */
#include "engine/text/font.h"

#include "base/log.h"
#include "base/scope.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/text/font_library.h"

namespace engine {

const Font* Font::FromSystemFamily(std::string_view family) {
    return FontLibrary::Current().SystemFont(family);
}

const Font* Font::BuiltIn() {
    return FontLibrary::Current().BuiltInFont();
}

const Font* Font::Default() {
    return FontLibrary::Current().DefaultFont();
}

const Font* Font::SourceFont() const {
    for (const std::string& family : families) {
        if (const Font* font = FromSystemFamily(family)) return font;
    }
    return nullptr;
}

std::string Font::FileName() const {
    const FontFace* face = Face(false);
    return face ? base::Path(face->Location().file).filename().string() : "";
}

FontFace* Font::Face(bool bold) const {
    // A reference to the cache slot, so the assignments below fill it. A null result is not
    // remembered: the next call searches again.
    FontFace*& face = _faces[bold];
    if (face) return face;

    const Font* source = SourceFont();
    if (!source && base::FirstTime(_warnedNotInstalled)) {
        base::LogWarning("[字体] 「{}」需要的字体都没有安装（{}），改用内置字体。", Name(), base::Join(families, "、"));
    }
    if (!source) source = BuiltIn();
    if (!source) return nullptr;
    face = FontLibrary::Current().FaceOf(source->families.front(), bold);
    // When no bold face opens, the regular one fills both slots.
    if (!face && bold) face = Face(false);
    return face;
}

void Font::VisitFields(FieldVisitor& visit) {
    visit("families", families);
}

}  // namespace engine
