/*
 * Applies the chosen enemy asset to the Combatant on its own node, at the start or when Apply is
 * called; without an asset or a Combatant it does nothing.
 */
#include "battle/enemies/enemy_identity.h"

#include "battle/enemies/enemy_brain.h"
#include "battle/enemies/enemy_data.h"
#include "battle/units/combatant.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"

namespace battle {

void EnemyIdentity::Apply() {
    const engine::Ref<Combatant> combatant = Owner().Get<Combatant>();
    if (!data || !combatant) return;
    // Has to come before ApplyTo, which sets up a brain only if it finds one.
    Owner().GetOrAdd<EnemyBrain>();
    data->ApplyTo(combatant);
}

void EnemyIdentity::VisitFields(engine::FieldVisitor& visit) {
    visit("data", data);
    visit("applyOnStart", applyOnStart);
}

void EnemyIdentity::AddCompanions(engine::Node& node) {
    node.GetOrAdd<Combatant>();
}

void EnemyIdentity::OnStart() {
    if (applyOnStart) Apply();
}

}  // namespace battle
