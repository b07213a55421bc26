/*
 * Splits a flat list of moves into turns and finds the turn for a round. No turn table is stored:
 * a turn runs on while the next move has sameTurnAsPrevious, and EndOfTurn walks the list anew for
 * each question, so changes to the moves count at once. A caller takes the index from TurnIndexFor
 * to FirstMoveOfTurn and MoveCountOfTurn to get the turn's slice.
 */
#include "battle/enemies/enemy_move_set.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_data.h"
#include "rules/cards/card_data.h"

namespace battle {

void EnemyMove::VisitFields(engine::FieldVisitor& visit) {
    visit("kind", kind);
    visit("value", value);
    visit("hitCount", hitCount);
    visit("buff", buff);
    visit("buffDuration", buffDuration);
    visit("statusCard", statusCard);
    visit("limitKind", limitKind);
    visit("sameTurnAsPrevious", sameTurnAsPrevious);
    visit("note", note);
}

const std::string& EnemyMoveSet::DisplayName() const {
    return base::IsBlank(displayName) ? Name() : displayName;
}

int EnemyMoveSet::MoveCount() const {
    return base::Count(moves);
}

int EnemyMoveSet::LoopStartTurn() const {
    return std::max(1, loopStartTurn);
}

int EnemyMoveSet::TurnCount() const {
    int turns = 0;
    // EndOfTurn always moves on by at least one, so this ends. The flag of the very first move is
    // never read.
    for (int move = 0; move < MoveCount(); move = EndOfTurn(move)) ++turns;
    return turns;
}

int EnemyMoveSet::FirstMoveOfTurn(int turnIndex) const {
    int move = 0;
    for (int turn = std::min(turnIndex, TurnCount() - 1); turn > 0; --turn) move = EndOfTurn(move);
    return move;
}

int EnemyMoveSet::MoveCountOfTurn(int turnIndex) const {
    // Without this check an empty list would report one move, as EndOfTurn(0) is at least 1.
    if (IsEmpty()) return 0;
    const int first = FirstMoveOfTurn(turnIndex);
    return EndOfTurn(first) - first;
}

int EnemyMoveSet::TurnIndexFor(int roundNumber) const {
    const int turns = TurnCount();
    if (turns == 0) return 0;

    // A loop start past the last turn loops the whole list, which also keeps the divisor below at
    // 1 or more. With 5 turns and loop start 3 the opening is 2, and rounds 1 to 7 give turns 0,
    // 1, 2, 3, 4, 2, 3.
    const int opening = LoopStartTurn() > turns ? 0 : LoopStartTurn() - 1;
    const int played = std::max(1, roundNumber) - 1;
    return played < opening ? played : opening + (played - opening) % (turns - opening);
}

int EnemyMoveSet::EndOfTurn(int firstMove) const {
    int end = firstMove + 1;
    while (end < MoveCount() && moves[end].sameTurnAsPrevious) ++end;
    return end;
}

void EnemyMoveSet::VisitFields(engine::FieldVisitor& visit) {
    visit("displayName", displayName);
    visit("moves", moves);
    visit("loopStartTurn", loopStartTurn);
}

}  // namespace battle
