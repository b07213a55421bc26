/*
 * Fits the plate to its label in the late update, after the frame's ordinary updates.
 */
#include "battle_screen/screen/hint_plate.h"

#include <algorithm>

#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace battle_screen {

void HintPlate::VisitFields(engine::FieldVisitor& visit) {
    visit("text", text);
    visit("plate", plate);
    visit("padding", padding);
}

void HintPlate::OnLateUpdate() {
    if (!text || !plate) return;
    plate->SetEnabled(!text->text.empty());
    // Words 300 wide in a box of 500 give 300 + 88 = 388; words of 700 are capped at the box,
    // giving 588.
    plate->Owner().transform.size.x = std::min(text->PreferredWidth(), text->Owner().LocalRect().Width()) + 2 * padding;
}

}  // namespace battle_screen
