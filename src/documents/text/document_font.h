#pragma once

#include <string_view>

#include "engine/assets/assets.h"
#include "engine/text/font.h"

namespace documents {

inline constexpr std::string_view FontResourcePath = "Fonts & Materials/SourceHanSerifCN-Medium-6 SDF";

/// The serif face of mails and records, or else the default font; null when that is missing too.
inline const engine::Font* LoadDocumentFont() {
    const engine::Font* font = engine::Assets::Load<engine::Font>(FontResourcePath);
    return font ? font : engine::Font::Default();
}

}  // namespace documents
