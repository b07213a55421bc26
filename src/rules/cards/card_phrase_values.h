#pragma once

#include <cstdint>
#include <string>

namespace rules {

/// The secondary numbers that a card's text mentions; 0 for each one it does not.
struct CardPhraseValues {
    /// Block gained besides the main number.
    int Block = 0;
    /// Block for each counted thing, such as a part.
    int BlockPerUnit = 0;
    /// The damage while the card's condition holds.
    int DamageWhenMet = 0;
    int DamagePerUnit = 0;
    int Draw = 0;
    int Energy = 0;
    /// Block gained next turn.
    int DelayedBlock = 0;
    int ExtraHitDamage = 0;

    static constexpr CardPhraseValues None() { return {}; }

    bool operator==(const CardPhraseValues&) const = default;
    bool IsEmpty() const { return *this == None(); }
    uint32_t Hash() const;
    std::string ToString() const;
};

/// Folds one more number into a hash.
constexpr uint32_t CombineHash(uint32_t hash, int number) {
    return (hash * 397) ^ static_cast<uint32_t>(number);
}

}  // namespace rules
