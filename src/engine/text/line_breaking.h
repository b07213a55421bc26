#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/text_style.h"

// Cuts a text into lines. All lengths here count in font sizes, so that one measuring serves every size.
namespace engine {

enum class Break { Forbidden, Allowed, Required };

struct MeasuredCharacter {
    char32_t codePoint;
    FaceGlyph glyph;
    Break after = Break::Forbidden;
};

struct LineSpan {
    /// Indices of characters; the line break that ends a line is no part of it.
    int begin = 0;
    int end = 0;
    /// Without the spaces at which it was wrapped.
    float width = 0;
};

std::vector<MeasuredCharacter> Measure(std::string_view text, const TextStyle& style);

/// There is always a line, and every wrapped line has at least one character.
std::vector<LineSpan> BreakLines(std::span<const MeasuredCharacter> text, float widest);

}  // namespace engine
