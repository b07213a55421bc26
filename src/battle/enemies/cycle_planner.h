#pragma once

#include "battle/enemies/intent_planner.h"

namespace battle {

/// Plays a fixed list of steps, one a round, over and over.
class CycleEnemyIntentPlanner final : public IEnemyIntentPlanner {
public:
    struct Step {
        /// Any kind but attack, block and debuff plans nothing.
        EnemyIntentKind kind = EnemyIntentKind::Unknown;
        /// Base damage, base shield or stacks.
        int value = 0;
        const rules::BuffData* debuff = nullptr;
        int duration = 0;

        static Step Attack(int damage) { return {EnemyIntentKind::Attack, damage}; }
        static Step Block(int block) { return {EnemyIntentKind::Block, block}; }
        static Step Debuff(const rules::BuffData* buff, int stacks, int duration) {
            return {EnemyIntentKind::Debuff, stacks, buff, duration};
        }

        std::string ToString() const;
        void VisitFields(engine::FieldVisitor& visit);
    };

    std::vector<Step> steps;

    CycleEnemyIntentPlanner() = default;
    explicit CycleEnemyIntentPlanner(std::vector<Step> cycle) : steps(std::move(cycle)) {}

    const std::vector<Step>& Steps() const { return steps; }
    int Count() const;
    /// An all-zero step when there are none.
    Step StepAt(int roundNumber) const;

    EnemyIntent PlanNext(engine::Ref<Combatant> self, engine::Ref<Combatant> player, int roundNumber) override;
    std::string ToString() const override;
    void VisitFields(engine::FieldVisitor& visit) override;
};

}  // namespace battle
