#pragma once

#include <algorithm>
#include <string>

#include "rules/cards/card_phrase_values.h"

namespace rules {

/// The numbers that a card shows. A card face compares them to learn whether it must be redrawn.
struct CardDisplayValue {
    /// The same as `None()`.
    CardDisplayValue() = default;
    CardDisplayValue(int perHit, int hitCount, bool isBlock, CardPhraseValues phrases)
        : CardDisplayValue(perHit, hitCount, isBlock, true, phrases) {}
    CardDisplayValue(int perHit, int hitCount, bool isBlock, bool hasValue, CardPhraseValues phrases)
        : PerHit(perHit), HitCount(std::max(1, hitCount)), IsBlock(isBlock), HasValue(hasValue), Phrases(phrases) {}

    static CardDisplayValue None() { return {}; }
    static CardDisplayValue PhrasesOnly(CardPhraseValues phrases) { return {0, 1, false, false, phrases}; }

    /// The main number: damage of each hit, or block.
    int PerHit = 0;
    int HitCount = 0;
    bool IsBlock = false;
    /// Whether the card has a main number.
    bool HasValue = false;
    CardPhraseValues Phrases;
    /// In battle: the main number holds what the card's own condition or count adds to it, as a clause of its text
    /// says.
    bool HoldsBonus = false;
    /// In battle: the condition that the card's text states holds.
    bool ConditionHolds = false;

    bool operator==(const CardDisplayValue&) const = default;
    int Total() const;
    uint32_t Hash() const;
    std::string ToString() const;
};

}  // namespace rules
