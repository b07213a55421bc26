/*
 * Picks an enemy's intent from a fixed list by round number alone, so nothing has to be remembered
 * between rounds. `PlanNext` fetches the step and turns it into an intent, or into none when the
 * step lacks what it needs.
 */
#include "battle/enemies/cycle_planner.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_data.h"

namespace battle {

std::string CycleEnemyIntentPlanner::Step::ToString() const {
    switch (kind) {
        case EnemyIntentKind::Attack:
        case EnemyIntentKind::Block: return EnemyIntent::DescribeAction({kind, value}, value);
        // A step without a debuff asset still prints, for example as "? x2".
        case EnemyIntentKind::Debuff: return base::Format("{} x{}", debuff ? debuff->DisplayName() : "?", value);
        default: return "（空）";
    }
}

void CycleEnemyIntentPlanner::Step::VisitFields(engine::FieldVisitor& visit) {
    visit("kind", kind);
    visit("value", value);
    visit("debuff", debuff);
    visit("duration", duration);
}

int CycleEnemyIntentPlanner::Count() const {
    return base::Count(steps);
}

CycleEnemyIntentPlanner::Step CycleEnemyIntentPlanner::StepAt(int roundNumber) const {
    // Rounds count from 1: with three steps, round 1 takes index 0, and round 4 gives 3, which
    // wraps to 0. The empty test keeps a count of zero away from the wrap.
    return steps.empty() ? Step{} : steps[base::Wrap(base::SaturatingAdd(roundNumber, -1), Count())];
}

EnemyIntent CycleEnemyIntentPlanner::PlanNext(engine::Ref<Combatant> self, engine::Ref<Combatant> player,
                                              int roundNumber) {
    const Step step = StepAt(roundNumber);
    // Without a player, attacks and debuffs fall through to no intent, while a block is still
    // planned.
    if (step.kind == EnemyIntentKind::Attack && player) return PlanAttack(self, player, step.value);
    if (step.kind == EnemyIntentKind::Block) return PlanBlock(self, step.value);
    if (step.kind == EnemyIntentKind::Debuff && player && step.debuff) {
        // At least one stack is applied, so a value of 0 becomes 1.
        return EnemyIntent::Debuff(step.debuff, std::max(1, step.value), step.duration);
    }
    return EnemyIntent::None();
}

std::string CycleEnemyIntentPlanner::ToString() const {
    if (steps.empty()) return "循环招式表(空)";
    std::vector<std::string> texts;
    for (const Step& step : steps) texts.push_back(step.ToString());
    return "循环招式表[" + base::Join(texts, " → ") + "]";
}

void CycleEnemyIntentPlanner::VisitFields(engine::FieldVisitor& visit) {
    visit("steps", steps);
}

}  // namespace battle
