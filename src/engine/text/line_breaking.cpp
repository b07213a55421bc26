#include "engine/text/line_breaking.h"

#include <linebreak.h>

#include "base/numbers.h"
#include "base/text.h"

namespace engine {
namespace {

bool EndsLine(char32_t codePoint) {
    return std::u32string_view(U"\n\r\v\f\u0085\u2028\u2029").find(codePoint) != std::u32string_view::npos;
}

/// Code points on which libunibreak 1.1 aborts: the letters of which flag emoji are made, and U+FFFF, which it takes
/// for its own end of text.
bool BreaksTheBreaker(utf32_t codePoint) {
    return (codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF) || codePoint == 0xFFFF;
}

std::vector<char> BreakOpportunities(const std::u32string& codePoints) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> units(codePoints.begin(), codePoints.end());
    // As plain letters, a flag's two halves stay together.
    std::ranges::replace_if(units, BreaksTheBreaker, utf32_t{'a'});
    std::vector<char> breaks(units.size());
    if (!units.empty()) set_linebreaks_utf32(units.data(), units.size(), "zh", breaks.data());
    return breaks;
}

/// The line that starts at `begin`, and where the next starts; none after the last.
std::pair<LineSpan, std::optional<int>> TakeLine(std::span<const MeasuredCharacter> text, int begin, float widest) {
    std::optional<LineSpan> atLastBreak;
    float pen = 0;
    float inkWidth = 0;
    for (int i = begin; i < base::Count(text); ++i) {
        const MeasuredCharacter& character = text[i];
        if (character.after == Break::Required) return {{begin, i, pen}, i + 1};

        // Spaces never cause a wrap: they hang past the edge.
        const bool isInk = !base::IsWhiteSpace(character.codePoint) && character.glyph.advance > 0;
        if (isInk && i > begin && pen + character.glyph.advance > widest) {
            const LineSpan line = atLastBreak.value_or(LineSpan{begin, i, inkWidth});
            return {line, line.end};
        }
        pen += character.glyph.advance;
        if (isInk) inkWidth = pen;
        if (character.after == Break::Allowed) atLastBreak = {begin, i + 1, inkWidth};
    }
    return {{begin, base::Count(text), pen > widest ? inkWidth : pen}, std::nullopt};
}

}  // namespace

std::vector<MeasuredCharacter> Measure(std::string_view text, const TextStyle& style) {
    const std::u32string codePoints = base::Decode(text);
    const std::vector<char> breaks = BreakOpportunities(codePoints);
    FontLibrary& fonts = FontLibrary::Current();
    std::vector<MeasuredCharacter> measured;
    measured.reserve(codePoints.size());
    for (size_t i = 0; i < codePoints.size(); ++i) {
        Break after = breaks[i] == LINEBREAK_ALLOWBREAK ? Break::Allowed : Break::Forbidden;
        // The end of the text is reported as a required break too.
        if (breaks[i] == LINEBREAK_MUSTBREAK && EndsLine(codePoints[i])) after = Break::Required;
        measured.push_back({codePoints[i], fonts.GlyphOf(style.font, style.bold, codePoints[i]), after});
    }
    return measured;
}

std::vector<LineSpan> BreakLines(std::span<const MeasuredCharacter> text, float widest) {
    std::vector<LineSpan> lines;
    for (std::optional<int> begin = 0; begin;) std::tie(lines.emplace_back(), begin) = TakeLine(text, *begin, widest);
    return lines;
}

}  // namespace engine
