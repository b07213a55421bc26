/*
 * Swaps a menu button's sprite and label colour between two looks as its selection state changes.
 * State changes arrive through OnStateTransition, and Apply puts the matching look on whatever
 * image and label it has or can find.
 */
#include "save/title/title_menu_button.h"

#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace save {

using engine::SelectionState;

bool TitleMenuButton::IsSelectedState(SelectionState state) {
    // These three states share one look; the remaining ones show the normal look.
    return state == SelectionState::Highlighted || state == SelectionState::Pressed ||
           state == SelectionState::Selected;
}

void TitleMenuButton::Bind(engine::Ref<engine::Image> image, engine::Ref<engine::Label> text,
                           const engine::Sprite* normal, const engine::Sprite* selected, engine::Color normalColor,
                           engine::Color selectedColor) {
    background = image;
    label = text;
    normalSprite = normal;
    selectedSprite = selected;
    normalText = normalColor;
    selectedText = selectedColor;
    targetGraphic = image;
    transition = engine::Transition::None;
    // Comes after the assignments because Apply reads them; the button then looks right without
    // waiting for a transition.
    Apply(IsSelectedState(State()));
}

void TitleMenuButton::SetInitiallySelected(bool selected) {
    initiallySelected = selected;
    Apply(selected);
}

void TitleMenuButton::Apply(bool selected) {
    // An empty reference is looked up here and kept; if nothing is found, that half of the look is
    // skipped.
    if (!background) background = targetGraphic.As<engine::Image>();
    if (!label) label = Owner().GetInChildren<engine::Label>(engine::Inactive::Include);
    if (background) background->sprite = selected ? selectedSprite : normalSprite;
    if (label) label->color = selected ? selectedText : normalText;
}

void TitleMenuButton::OnStateTransition(SelectionState state, bool instant) {
    Button::OnStateTransition(state, instant);
    Apply(IsSelectedState(state));
}

void TitleMenuButton::OnEnable() {
    Button::OnEnable();
    // Follows the base call so that the initial look wins over any set there; the next transition
    // replaces it.
    if (initiallySelected) Apply(true);
}

void TitleMenuButton::VisitFields(engine::FieldVisitor& visit) {
    Button::VisitFields(visit);
    visit("background", background);
    visit("label", label);
    visit("normalSprite", normalSprite);
    visit("selectedSprite", selectedSprite);
    visit("normalText", normalText);
    visit("selectedText", selectedText);
    visit("initiallySelected", initiallySelected);
}

}  // namespace save
