#pragma once

#include "battle/enemies/enemy_move_set.h"
#include "battle/enemies/intent_planner.h"

namespace battle {

/// Plays a move set turn by turn. A move that lacks its asset is weakened or skipped, with a warning.
class MoveSetIntentPlanner final : public IEnemyIntentPlanner {
public:
    const EnemyMoveSet* moveSet = nullptr;
    /// Shifts the turns, so that enemies with one move set do not act in step.
    int startOffset = 0;

    MoveSetIntentPlanner() = default;
    explicit MoveSetIntentPlanner(const EnemyMoveSet* set, int offset = 0) : moveSet(set), startOffset(offset) {}

    int TurnIndexFor(int roundNumber) const;

    EnemyIntent PlanNext(engine::Ref<Combatant> self, engine::Ref<Combatant> player, int roundNumber) override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    EnemyIntent BuildAction(engine::Ref<Combatant> self, engine::Ref<Combatant> player, const EnemyMove& move,
                            bool playerAlive);
    /// Warns once that the move lacks its asset, and answers the empty intent.
    EnemyIntent SkipMove(bool& warned, engine::Ref<Combatant> self, const EnemyMove& move, std::string_view asset);
    void WarnOnce(bool& warned, engine::Ref<Combatant> self, std::string_view problem) const;

    bool _warnedNoMoveSet = false;
    bool _warnedNoBuff = false;
    bool _warnedNoCard = false;
};

}  // namespace battle
