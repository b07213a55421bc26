#pragma once

#include "engine/scene/component.h"

namespace battle {

class Combatant;
class EnemyData;

/// Makes a unit that was placed in a scene by hand into one kind of enemy.
class EnemyIdentity final : public engine::Component {
public:
    const EnemyData* data = nullptr;
    bool applyOnStart = true;

    const EnemyData* Data() const { return data; }
    void SetData(const EnemyData* enemy) { data = enemy; }
    /// Also gives the unit a brain, if it has none.
    void Apply();

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void AddCompanions(engine::Node& node) override;
    void OnStart() override;
};

}  // namespace battle
