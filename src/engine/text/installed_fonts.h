#pragma once

#include <optional>
#include <string>

#include "engine/text/font_face.h"

namespace engine {

/// The system's catalogue of fonts.
class InstalledFonts {
public:
    /// The upright face of exactly this family whose weight is nearest.
    static std::optional<FaceLocation> Find(const std::string& family, bool bold);
    /// The family that the system prefers for plain Chinese text; empty when it has no fonts.
    static std::string PlainFamily();
    /// The family best suited to show a character, which may still lack it.
    static std::string FamilyFor(char32_t codePoint);
};

}  // namespace engine
