/*
 * Makes the nodes of a battle and remembers them, so that they can be destroyed together.
 */
#include "battle/launch/battle_rig.h"

#include <utility>

#include "engine/scene/node.h"

namespace battle {

engine::Ref<engine::Node> BattleRig::CreateObject(std::string name, engine::Ref<engine::Node> parent) {
    return _created.emplace_back(engine::Node::Create(std::move(name), parent));
}

void BattleRig::Destroy() {
    // Emptied before the first node goes, so a second call finds nothing to destroy.
    const BattleRig former = std::exchange(*this, {});
    for (const engine::Ref<engine::Node>& node : former._created) {
        if (node) node->Destroy();
    }
}

}  // namespace battle
