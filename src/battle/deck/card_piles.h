#pragma once

#include "base/event.h"
#include "battle/deck/deck_pile.h"

namespace battle {

BASE_ENUM(DrawStopReason, Completed, HandFull, PilesExhausted);
BASE_ENUM(ShuffleSource, DrawPile, DiscardPile);

/// Four zones of cards that know nothing of a battle or of keywords: draws, reshuffles and moves, each reported by an
/// event. A card that enters a zone goes to its end.
class CardPiles {
public:
    base::Event<CardPtr> CardDrawn;
    /// The card, from where, to where.
    base::Event<CardPtr, CardZone, CardZone> CardMoved;
    /// With the number of cards shuffled.
    base::Event<ShuffleSource, int> Shuffled;
    base::Event<> Changed;

    /// Without a shuffler, shuffling keeps the order.
    explicit CardPiles(CardShuffler shuffle = {}) : _shuffle(std::move(shuffle)) {}

    /// Stops draws, but not moves.
    int HandLimit() const { return _handLimit; }
    void SetHandLimit(int limit) { _handLimit = limit; }
    DrawStopReason LastStopReason() const { return _lastStopReason; }

    const CardList& DrawPile() const { return _drawPile.Cards(); }
    const CardList& DiscardPile() const { return _discardPile.Cards(); }
    const CardList& Hand() const { return _hand.Cards(); }
    const CardList& ExhaustPile() const { return _exhaustPile.Cards(); }
    int DrawPileCount() const { return _drawPile.Count(); }
    int DiscardPileCount() const { return _discardPile.Count(); }
    int HandCount() const { return _hand.Count(); }
    int ExhaustPileCount() const { return _exhaustPile.Count(); }
    /// Null for a value that names no zone.
    const CardList* GetZone(CardZone zone) const;
    int CountOf(CardZone zone) const;

    /// Answers how many were drawn; `LastStopReason` says why it was no more.
    int Draw(int count);
    /// The shuffled cards go below what is left of the draw pile.
    int ShuffleDiscardIntoDrawPile();
    void ShuffleDrawPile();
    bool MoveCard(CardPtr card, CardZone from, CardZone to);
    int MoveAll(CardZone from, CardZone to);
    /// Starts over with these cards as the draw pile.
    void SetDeck(CardList deck);
    void ClearAll();

private:
    /// Null for a value that names no zone.
    static DeckPile CardPiles::*MemberFor(CardZone zone);

    DrawStopReason DrawOne();
    /// A move without `Changed`.
    bool Transfer(CardPtr card, CardZone from, CardZone to);

    DeckPile _drawPile;
    DeckPile _discardPile;
    DeckPile _hand;
    DeckPile _exhaustPile;
    CardShuffler _shuffle;
    int _handLimit = 10;
    DrawStopReason _lastStopReason = DrawStopReason::Completed;
};

}  // namespace battle
