/*
 * Keeps two layouts apart: one for the text as it is drawn, one for the uncut text that the
 * preferred sizes measure. Each is updated with the present text, style and size before it is
 * read, so a change to a member needs no notice.
 */
#include "engine/widgets/label.h"

#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace engine {
namespace {

/// The size of the label's whole text when it may be this wide. `measure` remembers it for the next frame.
Vec2 Measured(TextLayout& measure, const Label& label, float width) {
    TextStyle whole = label;
    // The height passed below is 0, so cutting or shrinking the text to fit would falsify the
    // measure.
    whole.overflow = TextOverflow::Shown;
    whole.bestFit = false;
    measure.Update(label.text, whole, {width, 0});
    return measure.Size();
}

}  // namespace

float Label::PreferredWidth() const {
    return Measured(_measure, *this, INFINITY).x;
}

float Label::PreferredHeight() const {
    return Measured(_measure, *this, Owner().LocalRect().Width()).y;
}

const TextLayout& Label::CurrentLayout() const {
    _layout.Update(text, *this, Owner().LocalRect().Size());
    return _layout;
}

void Label::Draw(DrawList& list, const Placement& placement, Color shade) const {
    if (text.empty()) return;
    // Takes the size from the placement, where `CurrentLayout` takes the node's own; both update
    // the same layout.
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
