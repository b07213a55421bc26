#pragma once

#include <string_view>

#include "engine/text/glyph_atlas.h"

struct ImFont;

namespace engine {

/// Fills an ImGui font with glyphs from our own renderer as texts need them. Baking every Chinese character in advance
/// would take seconds.
class PanelFont {
public:
    /// Takes over the font of the current ImGui context.
    PanelFont();

    /// Between frames only.
    void SetPixelSize(float size);
    /// Call before ImGui measures or draws the text.
    void Include(std::string_view text);
    const std::shared_ptr<Texture>& Page() const { return _page; }

private:
    void AddGlyph(char32_t codePoint);

    ImFont* _font;
    GlyphAtlas _atlas;
    std::shared_ptr<Texture> _page;
};

}  // namespace engine
