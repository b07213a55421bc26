/*
 * Keeps the cards in one list whose index 0 is the top, and matches them by pointer, so two copies
 * of the same card stay distinct.
 */
#include "battle/deck/deck_pile.h"

#include <algorithm>
#include <utility>

#include "base/format.h"

namespace battle {

CardPtr DeckPile::Item(int index) const {
    return index >= 0 && index < Count() ? _cards[static_cast<size_t>(index)] : nullptr;
}

bool DeckPile::Contains(const CardPtr& card) const {
    return std::ranges::find(_cards, card) != _cards.end();
}

void DeckPile::AddTop(CardPtr card) {
    if (card) _cards.insert(_cards.begin(), std::move(card));
}

void DeckPile::AddBottom(CardPtr card) {
    if (card) _cards.push_back(std::move(card));
}

void DeckPile::AddRangeBottom(CardList cards) {
    for (CardPtr& card : cards) AddBottom(std::move(card));
}

// On an empty pile `Item` gives null. `AddTop` and `AddBottom` let no null in, so `Remove` then
// finds nothing and null is returned.
CardPtr DeckPile::DrawTop() {
    CardPtr top = Item(0);
    Remove(top);
    return top;
}

CardList DeckPile::TakeAll() {
    return std::exchange(_cards, {});
}

bool DeckPile::Remove(CardPtr card) {
    const auto found = std::ranges::find(_cards, card);
    if (found == _cards.end()) return false;
    _cards.erase(found);
    return true;
}

void DeckPile::Shuffle(const CardShuffler& shuffler) {
    if (shuffler && Count() >= 2) shuffler(_cards);
}

std::string DeckPile::ToString() const {
    return base::Format("牌堆({} 张)", Count());
}

}  // namespace battle
