#pragma once

#include <string>

#include "battle/deck/deck_pile.h"
#include "battle/deck/play_limit.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace rules {
enum class CyberPart : int;
}

namespace battle {

class DeckManager;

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
    DeckManager& _deck;
    PlayLimit _limit;
    std::string _lastRejection;
    int _cardsPlayedThisBattle = 0;
    bool _resolvingCard = false;
};

}  // namespace battle
