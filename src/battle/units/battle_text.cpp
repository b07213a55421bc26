/*
 * Names a unit by the node that owns it; the overloads lead to the one for a plain node pointer,
 * where null becomes the placeholder.
 */
#include "battle/units/battle_text.h"

#include "battle/units/combatant.h"
#include "engine/scene/node.h"

namespace battle {

std::string BattleText::NameOf(engine::Ref<Combatant> unit) {
    return NameOf(unit.Get());
}

std::string BattleText::NameOf(engine::Ref<engine::Node> node) {
    return NameOf(node.Get());
}

std::string BattleText::NameOf(const Combatant* unit) {
    // Both branches have a node pointer's type, so this picks the node overload.
    return NameOf(unit ? &unit->Owner() : nullptr);
}

std::string BattleText::NameOf(const engine::Node* node) {
    return node ? node->Name() : std::string(Unknown);
}

engine::Ref<Combatant> BattleText::ToCombatant(engine::Ref<engine::Node> node) {
    return node ? node->Get<Combatant>() : nullptr;
}

}  // namespace battle
