/*
 * Measures a text once in units of the font size, picks a size, breaks it into lines and places
 * each glyph from the box's bottom left corner. Update compares its arguments with those of the
 * last call and runs LayOut only on a difference; LayOut fills the lines, size and truncation flag
 * that everything else reads. The caret methods and Draw only query that stored result, so Update
 * must come first. Until then there are no lines, and they give an empty rectangle, index 0 and no
 * glyphs.
 */
#include "engine/text/text_layout.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/draw/frame_stats.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/line_breaking.h"

namespace engine {
namespace {

using Characters = std::span<const MeasuredCharacter>;

/// A box made from a text's preferred size must hold it despite rounding.
constexpr float Slack = 0.01f;
constexpr float SmallestSize = 1;
constexpr float LargestSize = 1000;
constexpr char32_t Ellipsis = U'…';

// NaN fails the comparison and so becomes the smallest size. The result is at least 1, so lengths
// can be divided by it.
float SafeSize(float size) {
    return size >= SmallestSize ? std::min(size, LargestSize) : SmallestSize;
}

/// The point of the box that the text is drawn to, in fractions of it.
Vec2 AnchorOf(TextAlignment alignment) {
    // Relies on the alignments being declared row by row in threes: Right is 5, so row 1 and
    // column 2, which gives {1, 0.5}. The row is turned over because y points up.
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

// The spacing factor applies from the second line on. Three lines at size 20 with spacing 1.2 take
// 25 * (1 + 2 * 1.2) = 85.
float HeightOf(int lines, const TextStyle& style, float size) {
    return size * TextStyle::LineHeight * (1 + static_cast<float>(lines - 1) * style.lineSpacing);
}

// Needs at least one line, as the maximum of an empty range is undefined.
float WidthOf(std::span<const LineSpan> lines, float size) {
    return std::ranges::max(lines, {}, &LineSpan::width).width * size;
}

std::vector<LineSpan> LinesAt(Characters text, const TextStyle& style, float size, float width) {
    // Measured widths count in font sizes, so the box is divided by the size. An infinite width
    // leaves only the required breaks.
    return BreakLines(text, style.wrap ? (width + Slack) / size : INFINITY);
}

int WithinLineLimit(int lines, const TextStyle& style) {
    return style.maxLines > 0 ? std::min(lines, style.maxLines) : lines;
}

bool FitsAt(Characters text, const TextStyle& style, float size, Vec2 box) {
    const std::vector<LineSpan> lines = LinesAt(text, style, size, box.x);
    const int count = base::Count(lines);
    // A count above the line limit means that lines would be dropped, so that size does not fit.
    return count == WithinLineLimit(count, style) && HeightOf(count, style, size) <= box.y + Slack &&
           WidthOf(lines, size) <= box.x + Slack;
}

/// Tries whole sizes by bisection; the smallest serves when none fits.
float BestFitSize(Characters text, const TextStyle& style, Vec2 box) {
    const float largest = SafeSize(style.maxFontSize);
    if (FitsAt(text, style, largest, box)) return largest;
    // Bounds given the wrong way round collapse to the upper one. The lower bound itself is never
    // tested, as it is the fallback anyway.
    float fitting = std::min(SafeSize(style.minFontSize), largest);
    // For bounds 10 and 40 the whole sizes 11 to 39 remain. 25 is tried first; if it fits, 26 to
    // 39 are left and 32 is next.
    for (int low = base::FloorToInt(fitting) + 1, high = base::CeilToInt(largest) - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (FitsAt(text, style, static_cast<float>(middle), box)) {
            fitting = static_cast<float>(middle);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fitting;
}

// The line limit holds even for text that may overflow; only the box's height is ignored then.
int ShownLineCount(int lines, const TextStyle& style, float size, float height) {
    int count = WithinLineLimit(lines, style);
    if (style.overflow == TextOverflow::Shown) return count;
    while (count > 1 && HeightOf(count, style, size) > height + Slack) --count;
    return count;
}

/// Drops characters from the line's end until a mark of this advance fits behind it, and counts the mark in.
void MakeRoomForMark(LineSpan& line, Characters text, float markAdvance, float widest) {
    // Summed afresh, because the span's width may leave out trailing spaces that are still among
    // its characters. With five advances of 1, a mark of 1 and a limit of 4.5, the width falls
    // from 6 to 4 and three characters stay. Spaces before the mark go too, and a line may end up
    // holding the mark alone.
    line.width = markAdvance;
    for (int i = line.begin; i < line.end; ++i) line.width += text[i].glyph.advance;
    while (line.end > line.begin && (line.width > widest || base::IsWhiteSpace(text[line.end - 1].codePoint))) {
        line.width -= text[--line.end].glyph.advance;
    }
}

}  // namespace

void TextLayout::Update(std::string_view text, const TextStyle& style, Vec2 boxSize) {
    // The check for lines forces the first layout, even when an empty text and a default style
    // equal the initial fields. Every layout leaves at least one line.
    if (!_lines.empty() && text == _text && style == _style && boxSize == _boxSize) return;
    _text = text;
    _style = style;
    _boxSize = boxSize;
    LayOut();
}

void TextLayout::LayOut() {
    ++FrameStats::Current().textsLaidOut;
    const std::vector<MeasuredCharacter> text = Measure(_text, _style);
    _fontSize = _style.bestFit ? BestFitSize(text, _style, _boxSize) : SafeSize(_style.fontSize);

    std::vector<LineSpan> spans = LinesAt(text, _style, _fontSize, _boxSize.x);
    const int count = ShownLineCount(base::Count(spans), _style, _fontSize, _boxSize.y);
    // Must be known before the spans are cut. A final line break yields an empty last line that
    // begins at the text's end, so dropping it loses nothing.
    const bool linesLost = count < base::Count(spans) && spans[count].begin < base::Count(text);
    spans.resize(count);
    _truncated = linesLost;

    const Vec2 anchor = AnchorOf(_style.alignment);
    const float height = HeightOf(count, _style, _fontSize);
    // For a box 100 high and text 40 high, middle alignment gives 60 * 0.5 + 40 = 70. If the text
    // is taller than the box, the difference is negative and top alignment lets it run out below.
    const float top = (_boxSize.y - height) * anchor.y + height;
    const float widest = (_boxSize.x + Slack) / _fontSize;
    _lines.clear();
    for (LineSpan& span : spans) {
        const bool losesText = span.width > widest || (linesLost && &span == &spans.back());
        std::optional<MeasuredCharacter> mark;
        // While no lines are lost, a single character that is too wide stays, rather than giving
        // way to the mark.
        if (_style.overflow == TextOverflow::Ellipsis && losesText && (linesLost || span.end - span.begin > 1)) {
            mark = {Ellipsis, FontLibrary::Current().GlyphOf(_style.font, _style.bold, Ellipsis)};
            MakeRoomForMark(span, text, mark->glyph.advance, widest);
            _truncated = true;
        }
        // LineCount() is still the number of lines before this one, so the origin must be computed
        // before the push. Adding one gives the distance from the top to this line's bottom.
        const Vec2 origin{(_boxSize.x - span.width * _fontSize) * anchor.x,
                          top - HeightOf(LineCount() + 1, _style, _fontSize)};
        _lines.push_back({span.begin, origin});
        for (int i = span.begin; i < span.end; ++i) AppendToLastLine(text[i]);
        if (mark) AppendToLastLine(*mark);
    }
    _size = {WidthOf(spans, _fontSize), height};
}

// The line's end serves as the pen: the glyph takes it as its position, then its advance moves it
// on.
void TextLayout::AppendToLastLine(const MeasuredCharacter& character) {
    Line& line = _lines.back();
    line.glyphs.push_back({character.codePoint, character.glyph.face, character.glyph.index, line.endX});
    line.endX += character.glyph.advance * _fontSize;
}

std::string TextLayout::LineText(int line) const {
    std::u32string codePoints;
    for (const Glyph& glyph : _lines.at(line).glyphs) codePoints += glyph.codePoint;
    return base::Encode(codePoints);
}

Rect TextLayout::CaretRect(int index) const {
    if (_lines.empty()) return {};
    index = std::max(index, 0);
    // Finds the last line that starts at or before the index; the first starts at 0, so there is
    // one. In "ab\ncd" the lines start at 0 and 3: index 2 gives the end of the first, index 3 the
    // start of the second.
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, index, {}, &Line::start));
    const int column = index - line.start;
    const Vec2 foot = line.origin + Vec2{column < base::Count(line.glyphs) ? line.glyphs[column].x : line.endX, 0};
    return {foot, foot + Vec2{0, _fontSize * TextStyle::LineHeight}};
}

int TextLayout::CaretIndexAt(Vec2 point) const {
    if (_lines.empty()) return 0;
    // Lines run from top to bottom, so the first whose bottom is not above the point is the one.
    // The last is left out of the search and serves for points below them all.
    const Line& line = *std::find_if(_lines.begin(), _lines.end() - 1,
                                     [&](const Line& candidate) { return point.y >= candidate.origin.y; });
    const int count = base::Count(line.glyphs);
    for (int column = 0; column < count; ++column) {
        const float next = column + 1 < count ? line.glyphs[column + 1].x : line.endX;
        // The middle of a glyph decides: for one from 10 to 20, a point at 14 gives the caret
        // before it, and one at 16 goes on to the next.
        if (point.x - line.origin.x < (line.glyphs[column].x + next) / 2) return line.start + column;
    }
    return line.start + count;
}

void TextLayout::Draw(DrawList& list, Vec2 boxMin, const Affine& toScreen, const TextPaint& paint) const {
    const Affine boxToScreen = toScreen * Affine{.origin = boxMin};
    // The outline goes first, so that the fill covers its inner part.
    if (paint.outlineWidth > 0) {
        const Color color = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a);
        DrawGlyphs(list, boxToScreen, paint.outlineWidth, color);
    }
    DrawGlyphs(list, boxToScreen, 0, paint.color);
}

void TextLayout::DrawGlyphs(DrawList& list, const Affine& boxToScreen, float outlineWidth, Color color) const {
    GlyphPainter painter(list, boxToScreen, _fontSize, outlineWidth, color);
    const float baseline = _fontSize * (TextStyle::LineHeight / 2 + GlyphPainter::BaselineFromMiddle);
    // Ink can stick out beyond the advances, so the visibility test widens the line by a font size
    // and the outline on every side.
    const float reach = _fontSize + outlineWidth;
    for (const Line& line : _lines) {
        const Vec2 start = line.origin + Vec2{0, baseline};
        const Rect around{start - Vec2{reach, reach}, start + Vec2{line.endX + reach, reach}};
        if (!list.IsVisible(boxToScreen.Bounds(around))) continue;
        for (const Glyph& glyph : line.glyphs) {
            if (glyph.face) painter.Draw(*glyph.face, glyph.index, start, glyph.x);
        }
    }
}

}  // namespace engine
