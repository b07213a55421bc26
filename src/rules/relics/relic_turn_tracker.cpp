/*
 * Remembers in one global flag whether the player has played an attack. NotifyCardPlayed only
 * raises it, so ResetPlayerTurn must run between turns for the answer to be about one turn.
 */
#include "rules/relics/relic_turn_tracker.h"

#include "rules/cards/card_types.h"

namespace rules {
namespace {

bool playedAttack = false;

}  // namespace

bool RelicTurnTracker::PlayerPlayedAttackThisTurn() {
    return playedAttack;
}

void RelicTurnTracker::SetPlayerPlayedAttackThisTurn(bool played) {
    playedAttack = played;
}

void RelicTurnTracker::NotifyCardPlayed(CardKind kind) {
    if (kind == CardKind::Attack) playedAttack = true;
}

void RelicTurnTracker::ResetPlayerTurn() {
    playedAttack = false;
}

void RelicTurnTracker::ResetAll() {
    ResetPlayerTurn();
}

}  // namespace rules
