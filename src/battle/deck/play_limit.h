#pragma once

#include <optional>

#include "rules/cards/card_types.h"

namespace battle {

/// An enemy's cap on how many cards of one kind the player may play in a turn.
class PlayLimit {
public:
    /// Attack until a limit has been set.
    rules::CardKind Kind() const { return _playLimitKind; }
    /// 0 when there is no limit.
    int Count() const { return _playLimitCount; }
    int PlayedThisTurn() const { return _limitedCardsPlayedThisTurn; }

    /// Holds from now until `turns` rounds after `round`. A limit of 0 or less lifts it.
    void Set(rules::CardKind kind, int limit, int turns, int round);
    void Clear() { _playLimitCount = _playLimitUntilRound = 0; }
    /// Lifts a limit that has run out, or that has no battle (`round` is none) to hold in.
    bool Forbids(rules::CardKind kind, std::optional<int> round);

    void BeginTurn() { _limitedCardsPlayedThisTurn = 0; }
    void CountPlay(rules::CardKind kind) { _limitedCardsPlayedThisTurn += kind == _playLimitKind; }

private:
    rules::CardKind _playLimitKind = rules::CardKind::Attack;
    int _playLimitCount = 0;
    int _playLimitUntilRound = 0;
    int _limitedCardsPlayedThisTurn = 0;
};

}  // namespace battle
