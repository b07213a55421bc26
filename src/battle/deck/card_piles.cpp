/*
 * Keeps four piles and reports each change to listeners. Draw repeats DrawOne until the count is
 * reached or a reason to stop turns up, and DrawOne brings in the discard pile when the draw pile
 * is empty. Single and bulk moves share Transfer, which raises CardMoved for each card, while
 * Changed follows once at the end.
 */
#include "battle/deck/card_piles.h"

namespace battle {

// A pointer to member lets one switch serve both the const look-up in GetZone and the changes in
// Transfer.
DeckPile CardPiles::*CardPiles::MemberFor(CardZone zone) {
    switch (zone) {
        case CardZone::DrawPile: return &CardPiles::_drawPile;
        case CardZone::DiscardPile: return &CardPiles::_discardPile;
        case CardZone::Hand: return &CardPiles::_hand;
        case CardZone::ExhaustPile: return &CardPiles::_exhaustPile;
    }
    return nullptr;
}

const CardList* CardPiles::GetZone(CardZone zone) const {
    const auto pile = MemberFor(zone);
    return pile ? &(this->*pile).Cards() : nullptr;
}

int CardPiles::CountOf(CardZone zone) const {
    const CardList* cards = GetZone(zone);
    return cards ? base::Count(*cards) : 0;
}

int CardPiles::Draw(int count) {
    _lastStopReason = DrawStopReason::Completed;
    int drawn = 0;
    for (; drawn < count; ++drawn) {
        // Overwritten at each step. With 8 cards in hand, a limit of 10 and enough to draw,
        // Draw(5) returns 2 and leaves HandFull.
        _lastStopReason = DrawOne();
        if (_lastStopReason != DrawStopReason::Completed) break;
    }
    if (drawn > 0) Changed.Raise();
    return drawn;
}

DrawStopReason CardPiles::DrawOne() {
    // Tested before the reshuffle, so a full hand does not disturb the discard pile.
    if (_hand.Count() >= _handLimit) return DrawStopReason::HandFull;
    if (_drawPile.IsEmpty()) ShuffleDiscardIntoDrawPile();
    const CardPtr card = _drawPile.DrawTop();
    if (!card) return DrawStopReason::PilesExhausted;
    _hand.AddBottom(card);
    CardDrawn.Raise(card);
    return DrawStopReason::Completed;
}

int CardPiles::ShuffleDiscardIntoDrawPile() {
    const int count = _discardPile.Count();
    if (count == 0) return 0;
    // Shuffled before it is moved, so cards still in the draw pile keep their places on top.
    _discardPile.Shuffle(_shuffle);
    _drawPile.AddRangeBottom(_discardPile.TakeAll());
    Shuffled.Raise(ShuffleSource::DiscardPile, count);
    Changed.Raise();
    return count;
}

void CardPiles::ShuffleDrawPile() {
    if (_drawPile.Count() < 2) return;
    _drawPile.Shuffle(_shuffle);
    Shuffled.Raise(ShuffleSource::DrawPile, _drawPile.Count());
    Changed.Raise();
}

bool CardPiles::Transfer(CardPtr card, CardZone from, CardZone to) {
    const auto source = MemberFor(from);
    const auto destination = MemberFor(to);
    // Remove comes last because it already changes the source; a move refused for another reason
    // touches nothing.
    if (from == to || !source || !destination || !(this->*source).Remove(card)) return false;
    (this->*destination).AddBottom(card);
    CardMoved.Raise(card, from, to);
    return true;
}

bool CardPiles::MoveCard(CardPtr card, CardZone from, CardZone to) {
    if (!Transfer(std::move(card), from, to)) return false;
    Changed.Raise();
    return true;
}

int CardPiles::MoveAll(CardZone from, CardZone to) {
    const CardList* source = GetZone(from);
    if (!source) return 0;
    int moved = 0;
    // Walks a copy, as Transfer shrinks the source. Cards that a listener has moved meanwhile are
    // not counted.
    for (const CardPtr& card : CardList(*source)) moved += Transfer(card, from, to);
    if (moved > 0) Changed.Raise();
    return moved;
}

void CardPiles::SetDeck(CardList deck) {
    // Raises Changed too, so listeners see the empty piles first and then the new deck.
    ClearAll();
    _drawPile.AddRangeBottom(std::move(deck));
    Changed.Raise();
}

void CardPiles::ClearAll() {
    for (DeckPile* pile : {&_drawPile, &_discardPile, &_hand, &_exhaustPile}) pile->Clear();
    _lastStopReason = DrawStopReason::Completed;
    Changed.Raise();
}

}  // namespace battle
