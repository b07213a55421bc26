#pragma once

#include <string>

#include "battle/deck/deck_pile.h"
#include "battle/deck/play_limit.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace battle {

class DeckManager;
struct PlayTerms;

/// A card, with all that the player chose for it.
struct CardPlay {
    CardPtr card{};
    engine::Ref<engine::Node> target{};
    bool hasPart = false;
    rules::CyberPart part{};
    CardPtr chosenHandCard{};
    CardPtr chosenDiscardCard{};
};

/// Plays a `DeckManager`'s cards, one at a time: checks, effect, bookkeeping, payment, destination.
class CardPlayPipeline {
public:
    explicit CardPlayPipeline(DeckManager& deck) : _deck(deck) {}

    bool Play(const CardPlay& play);
    void BeginBattle();

    bool IsResolving() const { return _resolvingCard; }
    const std::string& LastRejection() const { return _lastRejection; }
    int CardsPlayedThisBattle() const { return _cardsPlayedThisBattle; }
    PlayLimit& Limit() { return _limit; }
    const PlayLimit& Limit() const { return _limit; }

private:
    /// Everything from the card's value to its payment. Whatever throws in here makes the play a failed one.
    void Resolve(const CardPlay& play, const PlayTerms& terms);
    void ApplyEffect(const CardPlay& play, const PlayTerms& terms);

    DeckManager& _deck;
    PlayLimit _limit;
    std::string _lastRejection;
    int _cardsPlayedThisBattle = 0;
    bool _resolvingCard = false;
};

}  // namespace battle
