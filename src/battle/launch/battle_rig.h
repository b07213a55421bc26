#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace battle {

class Combatant;
class DeckManager;
class FightManager;
class TurnScheduler;

/// The objects of one battle.
class BattleRig {
public:
    engine::Ref<engine::Node> root;
    engine::Ref<FightManager> fight;
    engine::Ref<DeckManager> deck;
    engine::Ref<TurnScheduler> scheduler;
    engine::Ref<Combatant> player;
    /// In the order they were made.
    std::vector<engine::Ref<Combatant>> enemies;

    /// A node that goes when the battle does.
    engine::Ref<engine::Node> CreateObject(std::string name, engine::Ref<engine::Node> parent = {});
    bool IsEmpty() const { return _created.empty(); }
    /// Destroys every node made by `CreateObject`, and forgets everything.
    void Destroy();

private:
    std::vector<engine::Ref<engine::Node>> _created;
};

}  // namespace battle
