#pragma once

#include "battle/deck/deck_pile.h"

namespace battle {

class DeckManager;

/// `Exhaust`: played with the exhaust flag, or exhausted by an effect. `Ethereal`: left in hand until the next turn.
BASE_ENUM(CardExhaustCause, Exhaust, Ethereal);

/// The hand and the three piles of a `DeckManager`, and every move between them. Moves are announced through the
/// deck's events and its unit's buffs, whose handlers may move cards in turn.
class BattlePiles {
public:
    explicit BattlePiles(DeckManager& deck) : _deck(deck) {}

    const DeckPile& Zone(CardZone zone) const;
    /// What is changed through this is not announced.
    DeckPile& Zone(CardZone zone);
    CardList AllCards() const;
    int ShuffleCount() const { return _shuffleCount; }

    /// Starts over with these cards, unshuffled, as the draw pile.
    void Reset(CardList cards);
    void MoveInnateCardsToTop();
    int Draw(int count);
    void ShuffleDrawPile();

    void RetainHandOnce() { _retainHandAtTurnEnd = true; }
    void DiscardHand();
    /// Sends a card that has been played from the hand to where it belongs.
    void PutAwayPlayed(CardPtr card);

    bool ExhaustHandCard(CardPtr card);
    void ExhaustHand();
    bool DiscardFromHand(CardPtr card);
    bool RetrieveFromDiscard(CardPtr card);
    CardPtr RetrieveRandomFromDiscard();
    void AddToHand(CardPtr card);
    int PushStatusCards(const rules::CardData* definition, int count);

private:
    bool IsHandFull() const;
    bool TryReshuffleDiscardIntoDraw();
    void EnterHand(CardPtr card);
    // From the hand; false for a card that a listener has already taken out of it.
    bool MoveToDiscardPile(CardPtr card);
    bool MoveToExhaustPile(CardPtr card, CardExhaustCause cause);
    void NotifyCardExhausted(CardPtr card, CardExhaustCause cause);

    DeckManager& _deck;
    DeckPile _drawPile;
    DeckPile _discardPile;
    DeckPile _exhaustPile;
    DeckPile _hand;
    int _shuffleCount = 0;
    bool _retainHandAtTurnEnd = false;
};

}  // namespace battle
