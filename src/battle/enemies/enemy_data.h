#pragma once

#include <memory>

#include "battle/enemies/intent_planner.h"
#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace battle {

/// One kind of enemy.
class EnemyData final : public engine::Asset {
public:
    static constexpr float MinBattleScale = 0.6f;
    static constexpr float MaxBattleScale = 3;
    static constexpr float DefaultBattleScale = 1;

    struct StartBuff {
        const rules::BuffData* buff = nullptr;
        int stacks = 1;
        /// 0 is permanent.
        int duration = 0;

        void VisitFields(engine::FieldVisitor& visit);
    };

    /// Written into saves, so it must not change once released.
    std::string id;
    std::string displayName;
    std::string description;
    const engine::Sprite* sprite = nullptr;
    engine::Color tint = engine::Color::White();
    /// The size of its slot on the battle screen.
    float battleScale = DefaultBattleScale;
    int maxHealth = 20;
    /// 0 keeps it from ever having shield.
    int maxShield = 999;
    int startShield = 0;
    std::vector<StartBuff> startBuffs;
    /// Shared by all its units; without one, each brain plans by itself.
    std::unique_ptr<IEnemyIntentPlanner> planner;
    bool stunWhenFullyBlocked = false;
    const rules::BuffData* stunBuff = nullptr;
    int stunTurns = 1;

    const std::string& Id() const;
    const std::string& DisplayName() const;
    const std::string& RawDisplayName() const { return displayName; }
    const std::string& Description() const { return description; }
    const engine::Sprite* Sprite() const { return sprite; }
    engine::Color Tint() const { return tint; }
    float BattleScale() const { return ClampBattleScale(battleScale); }
    int MaxHealth() const { return maxHealth; }
    int MaxShield() const { return maxShield; }
    const std::vector<StartBuff>& StartBuffs() const { return startBuffs; }
    IEnemyIntentPlanner* Planner() const { return planner.get(); }
    bool StunWhenFullyBlocked() const { return stunWhenFullyBlocked; }
    const rules::BuffData* StunBuff() const { return stunBuff; }
    int StunTurns() const { return stunTurns; }
    /// Units made earlier go on with the planner they were given.
    void SetPlanner(std::unique_ptr<IEnemyIntentPlanner> replacement);

    static float ClampBattleScale(float raw);

    /// Makes the unit this enemy: name, health, shield, buffs, looks and, if it has a brain, behaviour.
    void ApplyTo(engine::Ref<Combatant> combatant) const;
    /// Dresses the first sprite renderer on or below the node.
    void ApplyAppearance(engine::Ref<engine::Node> node) const;
    /// The asset last applied to the unit.
    static const EnemyData* ResolveFor(engine::Ref<Combatant> combatant);

    std::string ToString() const;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    std::vector<std::unique_ptr<IEnemyIntentPlanner>> _formerPlanners;
};

/// Left on a unit by `EnemyData::ApplyTo`, for `EnemyData::ResolveFor`.
class AppliedEnemyData final : public engine::Component {
public:
    const EnemyData* data = nullptr;
};

}  // namespace battle
