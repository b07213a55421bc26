#pragma once

#include <string>
#include <vector>

#include "battle/units/faction.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace rules {
class BuffContainer;
}

namespace battle {

class Health;

/// Makes a node a battle unit: its side and its place in the turn order. It brings a `Health` and a `BuffContainer`
/// along when the node lacks them.
class Combatant final : public engine::Component, public engine::OnePerNode<Combatant> {
public:
    battle::Faction faction = battle::Faction::Enemy;
    /// Smaller acts first. Expected to be unique within a faction.
    int order = 0;

    /// Negative, zero or positive: a missing unit first, then by order, then by name.
    static int CompareByTurnOrder(engine::Ref<Combatant> a, engine::Ref<Combatant> b);

    void Configure(battle::Faction newFaction, int newOrder);

    battle::Faction Faction() const { return faction; }
    int Order() const { return order; }
    engine::Ref<battle::Health> Health() const { return _health; }
    engine::Ref<rules::BuffContainer> Buffs() const { return _buffs; }
    bool IsPlayer() const { return faction == battle::Faction::Player; }
    bool IsEnemy() const { return faction == battle::Faction::Enemy; }
    bool IsAlive() const;

    std::string ToString() const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void AddCompanions(engine::Node& node) override;
    void OnWake() override;

    engine::Ref<battle::Health> _health;
    engine::Ref<rules::BuffContainer> _buffs;
};

using CombatantList = std::vector<engine::Ref<Combatant>>;

/// The unit exists and is alive.
bool IsLiving(engine::Ref<Combatant> unit);
int CountLiving(const CombatantList& units);
bool Includes(const CombatantList& units, engine::Ref<Combatant> unit);
void SortByTurnOrder(CombatantList& units);

}  // namespace battle
