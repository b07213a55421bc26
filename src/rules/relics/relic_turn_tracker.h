#pragma once

namespace rules {

enum class CardKind : int;

/// What relics need to remember of the player's current turn.
class RelicTurnTracker {
public:
    static bool PlayerPlayedAttackThisTurn();
    static void SetPlayerPlayedAttackThisTurn(bool played);
    static void NotifyCardPlayed(CardKind kind);
    static void ResetPlayerTurn();
    static void ResetAll();
};

}  // namespace rules
