#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class FontFace;

/// A typeface for labels, at any size. It stands for the first of its families that is installed; when none is, it
/// warns once and stands for the built-in font. Characters that it lacks come from other installed fonts.
class Font final : public Asset {
public:
    std::vector<std::string> families;

    /// Null unless a family of exactly this name is installed. One name always gives one object.
    static const Font* FromSystemFamily(std::string_view family);
    /// The system's plain sans-serif font; null only on a system without fonts.
    static const Font* BuiltIn();
    /// The font asset of every text that names none; null when its file is missing.
    static const Font* Default();

    /// The system font that this one stands for; null when none of its families is installed.
    const Font* SourceFont() const;
    /// The name of the file that its glyphs come from.
    std::string FileName() const;
    /// Null only on a system without fonts.
    FontFace* Face(bool bold) const;

    void VisitFields(FieldVisitor& visit) override;

private:
    /// Regular and bold, once they have been asked for.
    mutable std::array<FontFace*, 2> _faces{};
    mutable bool _warnedNotInstalled = false;
};

}  // namespace engine
