/*
 * Plans a round from a move set. PlanNext picks the turn, has BuildAction make an intent from each
 * of its moves and joins them with Compose, which drops the empty ones. A move that can't be
 * carried out becomes a block or is skipped, so the rest of the turn still happens. The warning
 * flags belong to the planner, which enemies of one asset share, so a gap in the data is logged
 * once per planner and not for each enemy.
 */
#include "battle/enemies/move_set_planner.h"

#include <span>

#include "base/log.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "battle/units/battle_text.h"
#include "battle/units/combatant.h"
#include "engine/assets/field_visitor.h"

namespace battle {
namespace {

int ValueOf(const EnemyMove& move) {
    return std::max(0, move.value);
}

int DurationOf(const EnemyMove& move) {
    return std::max(0, move.buffDuration);
}

int HitCountOf(const EnemyMove& move) {
    return std::max(1, move.hitCount);
}

EnemyIntent BuildAttack(engine::Ref<Combatant> self, engine::Ref<Combatant> player, const EnemyMove& move) {
    return PlanAttack(self, player, ValueOf(move), HitCountOf(move));
}

EnemyIntent BuildBlock(engine::Ref<Combatant> self, const EnemyMove& move) {
    return PlanBlock(self, ValueOf(move));
}

void Warn(engine::Ref<Combatant> self, std::string_view message) {
    base::LogWarning("[MoveSetIntentPlanner] {}{}", BattleText::NameOf(self), message);
}

}  // namespace

int MoveSetIntentPlanner::TurnIndexFor(int roundNumber) const {
    const int turns = moveSet ? moveSet->TurnCount() : 0;
    if (turns == 0) return 0;
    // The offset shifts the turn already chosen, and the last modulo brings it back into the list.
    // With 4 turns that all loop and an offset of 1, rounds 1 to 4 play turns 1, 2, 3, 0. The
    // check above keeps the divisor from being zero.
    return (moveSet->TurnIndexFor(roundNumber) + base::Wrap(startOffset, turns)) % turns;
}

EnemyIntent MoveSetIntentPlanner::PlanNext(engine::Ref<Combatant> self, engine::Ref<Combatant> player,
                                           int roundNumber) {
    // A dead or missing enemy plans nothing, and that is no reason for a warning.
    if (!IsLiving(self)) return EnemyIntent::None();
    if (!moveSet || moveSet->IsEmpty()) {
        if (base::FirstTime(_warnedNoMoveSet)) {
            Warn(self,
                 " 没有配置招式表（EnemyMoveSet 为 null 或空表），这个敌人每回合都会什么都不做。"
                 "请给它挂一个招式表资产，或换回 SimpleEnemyIntentPlanner。");
        }
        return EnemyIntent::None();
    }

    const int turn = TurnIndexFor(roundNumber);
    // A view into the asset's own list, not a copy, so the moves must not change while the actions
    // are built.
    const auto moves =
        std::span(moveSet->moves).subspan(moveSet->FirstMoveOfTurn(turn), moveSet->MoveCountOfTurn(turn));
    std::vector<EnemyIntent> actions;
    for (const EnemyMove& move : moves) actions.push_back(BuildAction(self, player, move, IsLiving(player)));

    EnemyIntent intent = EnemyIntent::Compose(actions);
    // True only if every move of the turn came back empty; one that worked is enough to act.
    // Unlike the other warnings, this one is repeated each time, since it names the round.
    if (intent.IsEmpty()) {
        Warn(self, base::Format(" 第 {} 回合的动作全都无法执行（招式表 {} 里这一回合的资产没填全），这回合什么都不做。",
                                roundNumber, moveSet->DisplayName()));
    }
    return intent;
}

EnemyIntent MoveSetIntentPlanner::BuildAction(engine::Ref<Combatant> self, engine::Ref<Combatant> player,
                                              const EnemyMove& move, bool playerAlive) {
    switch (move.kind) {
        // With no living player to hit, the attack turns into a block of the same base number:
        // damage 8 becomes block 8.
        case EnemyMoveKind::Attack: return playerAlive ? BuildAttack(self, player, move) : BuildBlock(self, move);
        case EnemyMoveKind::Block: return BuildBlock(self, move);
        case EnemyMoveKind::Debuff:
            // Without a living player the debuff silently becomes a block, its stacks serving as
            // the base number. If only the buff is missing, the same happens with a warning.
            if (playerAlive && move.buff) return EnemyIntent::Debuff(move.buff, ValueOf(move), DurationOf(move));
            if (playerAlive) WarnOnce(_warnedNoBuff, self, " 里有 Debuff 招式没填 buff 资产，已退化成格挡。");
            return BuildBlock(self, move);
        case EnemyMoveKind::SelfBuff:
            if (!move.buff) return SkipMove(_warnedNoBuff, self, move, " buff 资产");
            return EnemyIntent::SelfBuff(move.buff, ValueOf(move), DurationOf(move));
        case EnemyMoveKind::ShuffleStatusCard:
            if (!move.statusCard) return SkipMove(_warnedNoCard, self, move, "状态牌资产");
            return EnemyIntent::ShuffleStatusCard(move.statusCard, ValueOf(move));
        case EnemyMoveKind::LimitPlayerCards:
            // Limit and turns are raised to at least 1, so a move left at 0 allows one card for
            // one turn.
            return EnemyIntent::LimitPlayerCards(std::max(1, move.value), std::max(1, move.buffDuration),
                                                 move.limitKind);
        case EnemyMoveKind::RemoveSelfBuff:
            if (!move.buff) return SkipMove(_warnedNoBuff, self, move, " buff 资产");
            return EnemyIntent::RemoveSelfBuff(move.buff);
    }
    // Reached only by a kind outside the listed ones; Compose then leaves the move out.
    return EnemyIntent::None();
}

// The three buff kinds share one flag, so after the first warning about a missing buff the others
// stay silent, even for a move of another kind.
EnemyIntent MoveSetIntentPlanner::SkipMove(bool& warned, engine::Ref<Combatant> self, const EnemyMove& move,
                                           std::string_view asset) {
    WarnOnce(warned, self, base::Format(" 里有 {} 招式没填{}，这一条动作被跳过。", move.kind, asset));
    return EnemyIntent::None();
}

// Reads moveSet without a check, so it may be called only after PlanNext has made sure that there
// is one.
void MoveSetIntentPlanner::WarnOnce(bool& warned, engine::Ref<Combatant> self, std::string_view problem) const {
    if (base::FirstTime(warned)) Warn(self, base::Format("的招式表 {}{}", moveSet->DisplayName(), problem));
}

void MoveSetIntentPlanner::VisitFields(engine::FieldVisitor& visit) {
    visit("moveSet", moveSet);
    visit("startOffset", startOffset);
}

}  // namespace battle
