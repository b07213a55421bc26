#include "engine/widgets/label.h"

#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace engine {

float Label::PreferredWidth() const {
    return TextLayout::PreferredSize(text, *this).x;
}

float Label::PreferredHeight() const {
    TextStyle whole = *this;
    whole.overflow = TextOverflow::Shown;
    whole.bestFit = false;
    _measure.Update(text, whole, {Owner().LocalRect().Width(), 0});
    return _measure.Size().y;
}

const TextLayout& Label::CurrentLayout() const {
    _layout.Update(text, *this, Owner().LocalRect().Size());
    return _layout;
}

void Label::Draw(DrawList& list, const Placement& placement, Color shade) const {
    if (text.empty()) return;
    _layout.Update(text, *this, placement.rect.Size());
    _layout.Draw(list, placement.rect.min, placement.toWorld, {color * shade, outlineColor, outlineWidth});
}

void Label::VisitFields(FieldVisitor& visit) {
    Graphic::VisitFields(visit);
    visit("text", text);
    visit("font", font);
    visit("fontSize", fontSize);
    visit("bold", bold);
    visit("alignment", alignment);
    visit("wrap", wrap);
    visit("overflow", overflow);
    visit("maxLines", maxLines);
    visit("lineSpacing", lineSpacing);
    visit("bestFit", bestFit);
    visit("minFontSize", minFontSize);
    visit("maxFontSize", maxFontSize);
    visit("outlineColor", outlineColor);
    visit("outlineWidth", outlineWidth);
}

}  // namespace engine
