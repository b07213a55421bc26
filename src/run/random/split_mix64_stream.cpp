/*
 * Derives stream seeds and turns a single 64-bit counter into mixed integers and floats, so equal
 * states give equal draws.
 */
#include "run/random/split_mix64_stream.h"

namespace run {

uint64_t SplitMix64Stream::Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * MixMul1;
    z = (z ^ (z >> 27)) * MixMul2;
    return z ^ (z >> 31);
}

uint64_t SplitMix64Stream::DeriveSeed(int masterSeed, int purposeIndex, int contextKey, bool battleContext) {
    uint64_t seed = Mix(Widen(masterSeed));
    // Each round mixes the previous result, so purpose 1 with key 2 and purpose 2 with key 1 take
    // different paths.
    seed = Mix(seed ^ (Widen(purposeIndex) * Gamma));
    seed = Mix(seed ^ (Widen(contextKey) * ContextMul));
    return battleContext ? Mix(seed ^ BattleSalt) : seed;
}

uint64_t SplitMix64Stream::NextUInt64() {
    _state += Gamma;
    return Mix(_state);
}

int SplitMix64Stream::NextInt(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    // Subtracts in 64 bits, because the span between two ints can exceed an int.
    const auto range = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
    // Scales the upper 32 bits to the range: 0x80000000 with a range of 6 gives 3.
    const auto offset = static_cast<int64_t>(((NextUInt64() >> 32) * range) >> 32);
    return static_cast<int>(minInclusive + offset);
}

float SplitMix64Stream::NextFloat() {
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(NextUInt64() >> 40) * 0x1p-24f;
}

}  // namespace run
