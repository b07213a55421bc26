/*
 * Adds glyphs from our GlyphAtlas to ImGui's default font when a text first needs them. Include
 * adds the missing characters. SetPixelSize empties the font when the line height or the atlas
 * page has changed, so it must come before the frame's Include calls.
 */
#include "engine/debug_gui/panel_font.h"

#include <imgui.h>

#include "base/text.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/text_style.h"

namespace engine {

PanelFont::PanelFont() : _font(ImGui::GetIO().Fonts->AddFontDefault()) {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.Build();
    fonts.TexUvWhitePixel = {0, 0};
}

void PanelFont::SetPixelSize(float size) {
    // ImGui's font size is the height of a line. It knows one texture only, so a full page means starting afresh.
    const float lineHeight = std::round(size * TextStyle::LineHeight);
    if (_page == _atlas.Page() && _font->FontSize == lineHeight) return;
    if (_page) _atlas.Clear();
    _page = _atlas.Page();
    _font->ClearOutputData();
    // ClearOutputData resets the atlas and the size as well, so both are set again after it.
    _font->ContainerAtlas = ImGui::GetIO().Fonts;
    _font->FontSize = lineHeight;
    Include(" ?.");
}

void PanelFont::Include(std::string_view text) {
    for (const char32_t codePoint : base::Decode(text)) {
        if (codePoint >= IM_UNICODE_CODEPOINT_MAX || base::IsControl(codePoint)) continue;
        if (!_font->FindGlyphNoFallback(static_cast<ImWchar>(codePoint))) AddGlyph(codePoint);
    }
    // Done once for the whole text, since it rebuilds the entire table.
    if (_font->DirtyLookupTables) _font->BuildLookupTable();
}

void PanelFont::AddGlyph(char32_t codePoint) {
    const float size = std::round(_font->FontSize / TextStyle::LineHeight);
    const FaceGlyph source = FontLibrary::Current().GlyphOf(nullptr, false, codePoint);
    AtlasGlyph glyph = source.face ? _atlas.Get(*source.face, {source.index, size}) : AtlasGlyph{};
    // A glyph that landed on a new page is left blank but keeps its advance. The next SetPixelSize
    // sees the new page and starts over.
    if (glyph.page != _page) glyph = {};
    const float baseline = std::round(_font->FontSize / 2 - GlyphPainter::BaselineFromMiddle * size);
    _font->AddGlyph(nullptr, static_cast<ImWchar>(codePoint), glyph.quad.min.x, glyph.quad.min.y + baseline,
                    glyph.quad.max.x, glyph.quad.max.y + baseline, glyph.uv.min.x, glyph.uv.min.y, glyph.uv.max.x,
                    glyph.uv.max.y, std::round(source.advance * size));
}

}  // namespace engine
