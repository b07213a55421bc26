#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace battle {

class Combatant;

/// How every battle text names a unit.
class BattleText {
public:
    static constexpr std::string_view Unknown = "(未知)";

    /// `Unknown` for a unit that is missing or destroyed.
    static std::string NameOf(engine::Ref<Combatant> unit);
    static std::string NameOf(engine::Ref<engine::Node> node);
    static std::string NameOf(const Combatant* unit);
    static std::string NameOf(const engine::Node* node);

    /// Empty when the node is missing or is no unit.
    static engine::Ref<Combatant> ToCombatant(engine::Ref<engine::Node> node);
};

}  // namespace battle
