#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/assets/asset.h"
#include "rules/cards/card_types.h"

namespace rules {
class BuffData;
class CardData;
}  // namespace rules

namespace battle {

BASE_ENUM(EnemyMoveKind, Attack, Block, Debuff, SelfBuff, ShuffleStatusCard, LimitPlayerCards, RemoveSelfBuff);

struct EnemyMove {
    EnemyMoveKind kind = EnemyMoveKind::Attack;
    /// Before buffs: damage per hit, shield, stacks, status cards or allowed plays.
    int value = 0;
    int hitCount = 1;
    const rules::BuffData* buff = nullptr;
    /// In turns; 0 makes a buff permanent and a play limit last one turn.
    int buffDuration = 0;
    const rules::CardData* statusCard = nullptr;
    rules::CardKind limitKind = rules::CardKind::Attack;
    bool sameTurnAsPrevious = false;
    /// For designers only.
    std::string note;

    void VisitFields(engine::FieldVisitor& visit);
};

/// An enemy's moves, grouped into turns: an opening that is played once, then a loop. Turn indices count from 0.
class EnemyMoveSet final : public engine::Asset {
public:
    std::string displayName;
    std::vector<EnemyMove> moves;
    /// The first turn of the loop, counted from 1; 0 loops the whole list too.
    int loopStartTurn = 0;

    const std::string& DisplayName() const;
    const std::vector<EnemyMove>& Moves() const { return moves; }
    int MoveCount() const;
    bool IsEmpty() const { return moves.empty(); }
    int LoopStartTurn() const;

    int TurnCount() const;
    /// The index is clamped to the turns there are.
    int FirstMoveOfTurn(int turnIndex) const;
    int MoveCountOfTurn(int turnIndex) const;
    int TurnIndexFor(int roundNumber) const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    /// The index after the last move of the turn that `firstMove` opens.
    int EndOfTurn(int firstMove) const;
};

}  // namespace battle
