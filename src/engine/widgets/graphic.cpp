/*
 * Hands the colour and the pointer switch to the visitor, not the tint.
 */
#include "engine/widgets/graphic.h"

#include "engine/assets/field_visitor.h"

namespace engine {

void Graphic::VisitFields(FieldVisitor& visit) {
    visit("color", color);
    visit("pointerTarget", pointerTarget);
}

}  // namespace engine
