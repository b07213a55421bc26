/*
 * Picks the dialogue tree to play by walking the candidates in order and testing their conditions
 * against the story.
 */
#include "world/dialogue/conditions/dialogue_condition.h"

#include <algorithm>

#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/tree.h"

namespace world {

void DialogueCandidate::VisitFields(engine::FieldVisitor& visit) {
    visit("name", name);
    visit("tree", tree);
    visit("conditions", conditions);
}

const engine::DialogueTree* DialogueSelector::Pick(const std::vector<DialogueCandidate>& candidates) {
    for (const DialogueCandidate& candidate : candidates) {
        // A candidate without conditions passes, since all_of is true for an empty list. If it has
        // a tree, nothing listed after it is reached.
        if (candidate.tree && AllMet(candidate.conditions)) return candidate.tree;
    }
    return nullptr;
}

bool DialogueSelector::AllMet(const std::vector<const DialogueCondition*>& conditions) {
    return std::ranges::all_of(conditions, [](const DialogueCondition* each) { return !each || each->IsMet(); });
}

}  // namespace world
