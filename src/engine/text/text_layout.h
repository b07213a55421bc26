#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/text/text_style.h"

namespace engine {

class DrawList;
class FontFace;
struct MeasuredCharacter;

/// A text set in a box. It is the same at every window size and needs no window. Positions count from the box's
/// bottom left corner, y up.
class TextLayout {
public:
    /// Lays the text out, unless nothing differs from the last call; so it may be called every frame.
    void Update(std::string_view text, const TextStyle& style, Vec2 boxSize);

    /// The size that best fit chose, or else the style's.
    float FontSize() const { return _fontSize; }
    /// The extent of the lines that are shown.
    Vec2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// What one line shows, its ellipsis included.
    std::string LineText(int line) const;
    /// Whether any of the text was dropped.
    bool IsTruncated() const { return _truncated; }

    /// The caret before the code point of this index, which is clamped: a rectangle one line high and of no width.
    Rect CaretRect(int index) const;
    /// The index of the caret position nearest to a point.
    int CaretIndexAt(Vec2 point) const;

    /// `boxMin` is the box's bottom left corner in the space from which `toScreen` leads to the logical screen.
    void Draw(DrawList& list, Vec2 boxMin, const Affine& toScreen, const TextPaint& paint) const;

private:
    struct Glyph {
        char32_t codePoint;
        /// Null for a character that leaves no ink.
        FontFace* face;
        uint32_t index;
        /// From the start of its line.
        float x;
    };

    struct Line {
        /// The index in the text of its first code point.
        int start;
        /// Its bottom left corner.
        Vec2 origin;
        /// Where the glyph after its last would go.
        float endX = 0;
        std::vector<Glyph> glyphs;
    };

    void LayOut();
    void AppendToLastLine(const MeasuredCharacter& character);
    void DrawGlyphs(DrawList& list, const Affine& boxToScreen, float outlineWidth, Color color) const;

    std::string _text;
    TextStyle _style;
    Vec2 _boxSize;
    std::vector<Line> _lines;
    Vec2 _size;
    float _fontSize = 0;
    bool _truncated = false;
};

}  // namespace engine
