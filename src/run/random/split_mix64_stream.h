#pragma once

#include <cstdint>
#include <utility>

#include "base/numbers.h"

namespace run {

/// The SplitMix64 generator with the draws that the game builds on it. `State` is its whole position.
class SplitMix64Stream {
public:
    static constexpr uint64_t Gamma = 0x9E3779B97F4A7C15;
    static constexpr uint64_t MixMul1 = 0xBF58476D1CE4E5B9;
    static constexpr uint64_t MixMul2 = 0x94D049BB133111EB;
    static constexpr uint64_t ContextMul = 0xC2B2AE3D27D4EB4F;
    static constexpr uint64_t BattleSalt = 0x3C6A9D1F27B04E85;

    explicit SplitMix64Stream(uint64_t seed) : _state(seed) {}

    static uint64_t Mix(uint64_t z);
    /// The number's 32 bits, widened with zeros.
    static uint64_t Widen(int value) { return static_cast<uint32_t>(value); }
    static uint64_t DeriveSeed(int masterSeed, int purposeIndex, int contextKey, bool battleContext);

    uint64_t State() const { return _state; }
    void SetState(uint64_t state) { _state = state; }

    uint64_t NextUInt64();
    /// An empty range answers its lower bound without a draw.
    int NextInt(int minInclusive, int maxExclusive);
    /// In [0, 1).
    float NextFloat();

    /// Takes one draw less than the list has items.
    template <class List>
    void Shuffle(List& list) {
        for (int i = base::Count(list) - 1; i > 0; --i) {
            const int other = NextInt(0, i + 1);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(other)]);
        }
    }

private:
    uint64_t _state;
};

/// A chance that is certain either way never calls `draw01`.
template <class Draw>
bool RollChance(float probability, Draw draw01) {
    if (probability <= 0.0f) return false;
    return probability >= 1.0f || draw01() < probability;
}

}  // namespace run
