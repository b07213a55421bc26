#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// A text in its node's rectangle. Set `text` and the members of `TextStyle` freely: it is laid out again only when one
/// of them, or the rectangle, has changed.
class Label final : public Graphic, public TextStyle {
public:
    std::string text;
    Color outlineColor = Color::Black();
    /// 0 for no outline.
    float outlineWidth = 0;

    void SetStyle(const TextStyle& style) { static_cast<TextStyle&>(*this) = style; }

    /// Without wrapping.
    float PreferredWidth() const;
    /// At the node's present width.
    float PreferredHeight() const;
    /// The text as it is set now: its lines, the size that best fit chose, whether it is cut.
    const TextLayout& CurrentLayout() const;

    void Draw(DrawList& list, const Placement& placement, Color shade) const override;
    void VisitFields(FieldVisitor& visit) override;

private:
    mutable TextLayout _layout;
    /// The whole text at the node's width, kept because fitters ask every frame.
    mutable TextLayout _measure;
};

}  // namespace engine
