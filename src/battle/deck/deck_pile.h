#pragma once

#include <functional>
#include <string>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "rules/cards/card_types.h"

namespace battle {

using rules::CardList;
using rules::CardPtr;

/// Reorders a list in place.
using CardShuffler = std::function<void(CardList&)>;

BASE_ENUM(CardZone, DrawPile, DiscardPile, Hand, ExhaustPile);

/// An ordered pile of cards, top first. It never holds an empty card: adding one does nothing.
class DeckPile {
public:
    int Count() const { return base::Count(_cards); }
    bool IsEmpty() const { return _cards.empty(); }
    const CardList& Cards() const { return _cards; }
    /// Empty outside the pile.
    CardPtr Item(int index) const;
    /// Whether this very instance is in the pile.
    bool Contains(const CardPtr& card) const;

    void Clear() { _cards.clear(); }
    void AddTop(CardPtr card);
    void AddBottom(CardPtr card);
    void AddRangeBottom(CardList cards);
    /// Empty when the pile is.
    CardPtr DrawTop();
    /// Empties the pile and hands over what it held.
    CardList TakeAll();
    bool Remove(CardPtr card);
    /// A pile of fewer than two cards is left alone.
    void Shuffle(const CardShuffler& shuffler);

    std::string ToString() const;

private:
    CardList _cards;
};

}  // namespace battle
