/*
 * Names a script's fields for the visitor and turns links into step indices. An index equal to the
 * script's size is the end and not a step, so callers must test for it before they read the
 * script.
 */
#include "engine/dialogue_tree/tree.h"

#include <algorithm>

#include "engine/assets/field_visitor.h"
#include "engine/audio/audio.h"

namespace engine {

void DialogueStep::Option::VisitFields(FieldVisitor& visit) {
    visit("text", text);
    visit("goto", target);
}

void DialogueStep::VisitFields(FieldVisitor& visit) {
    visit("label", label);
    visit("actor", actor);
    visit("say", say);
    visit("expression", expression);
    visit("voice", voice);
    visit("choices", choices);
    visit("time", time);
    visit("showLast", showLast);
    visit("do", action);
    visit("if", condition);
    visit("then", whenTrue);
    visit("else", whenFalse);
    visit("goto", next);
}

std::optional<size_t> DialogueTree::Follow(size_t from, std::string_view link) const {
    // From the last of three steps this gives 2 + 1 = 3, the same index as an explicit end.
    if (link.empty()) return from + 1;
    if (link == End) return script.size();
    // Of two steps with the same label, the earlier is found.
    const auto found = std::ranges::find(script, link, &DialogueStep::label);
    if (found == script.end()) return std::nullopt;
    return found - script.begin();
}

void DialogueTree::VisitFields(FieldVisitor& visit) {
    visit("script", script);
}

}  // namespace engine
