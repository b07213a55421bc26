/*
 * Ties a unit's side and turn order to the health and buffs on its node, and offers checks and
 * sorting for lists of units. `AddCompanions` provides the two components, and `OnWake` then
 * fetches them and makes the unit known to its buffs.
 */
#include "battle/units/combatant.h"

#include "base/format.h"
#include "base/text.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"

namespace battle {

using engine::Ref;

int Combatant::CompareByTurnOrder(Ref<Combatant> a, Ref<Combatant> b) {
    // Two missing units must also compare as equal, or sorting would have no consistent order.
    if (a.Get() == b.Get()) return 0;
    if (!a) return -1;
    if (!b) return 1;
    // Compared and not subtracted, since a difference of distant orders could overflow.
    if (a->order != b->order) return a->order < b->order ? -1 : 1;
    return base::CompareOrdinal(a->Name(), b->Name());
}

void Combatant::Configure(battle::Faction newFaction, int newOrder) {
    faction = newFaction;
    order = newOrder;
}

bool Combatant::IsAlive() const {
    // Before `OnWake` there is no health to ask, and the unit counts as not alive.
    return _health && !_health->IsDead();
}

std::string Combatant::ToString() const {
    return base::Format("{}({} #{}, HP {}/{})", Name(), IsPlayer() ? "玩家" : "敌人", order, _health->CurrentHealth(),
                        _health->MaxHealth());
}

void Combatant::VisitFields(engine::FieldVisitor& visit) {
    visit("faction", faction);
    visit("order", order);
}

void Combatant::AddCompanions(engine::Node& node) {
    node.GetOrAdd<battle::Health>();
    node.GetOrAdd<rules::BuffContainer>();
}

void Combatant::OnWake() {
    _health = Owner().Get<battle::Health>();
    _buffs = Owner().Get<rules::BuffContainer>();
    _buffs->RegisterCombatant(this);
}

bool IsLiving(Ref<Combatant> unit) {
    return unit && unit->IsAlive();
}

int CountLiving(const CombatantList& units) {
    return static_cast<int>(std::ranges::count_if(units, IsLiving));
}

bool Includes(const CombatantList& units, Ref<Combatant> unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

void SortByTurnOrder(CombatantList& units) {
    // Stable, so units with equal order and name keep their places.
    std::ranges::stable_sort(
        units, [](Ref<Combatant> a, Ref<Combatant> b) { return Combatant::CompareByTurnOrder(a, b) < 0; });
}

}  // namespace battle
