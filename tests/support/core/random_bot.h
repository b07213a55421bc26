#pragma once

#include <optional>
#include <vector>

#include "battle/deck/deck_manager.h"
#include "run/random/split_mix64_stream.h"

namespace test {

/// Every way in which a player could play this hand card now: with each target, part and card that would be offered.
std::vector<battle::CardPlay> LegalPlays(battle::DeckManager& deck, const battle::CardPtr& card);

/// A player who makes random legal plays. It draws from a stream of its own and so leaves the game's alone.
class RandomBot {
public:
    explicit RandomBot(uint64_t seed) : _random(seed) {}

    /// None means that it ends the turn: when nothing can be played, and now and then so that no combo runs for ever.
    std::optional<battle::CardPlay> ChoosePlay(battle::DeckManager& deck);

    /// From `low` to `high`, both included.
    int Between(int low, int high) { return _random.NextInt(low, high + 1); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class T>
    T Pick(const std::vector<T>& options) {
        return options.at(static_cast<size_t>(Between(0, base::Count(options) - 1)));
    }

private:
    run::SplitMix64Stream _random;
};

}  // namespace test
