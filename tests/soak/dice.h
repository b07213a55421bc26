#pragma once

#include <iterator>

#include "run/random/split_mix64_stream.h"

namespace soak {

/// Seeded chance for the abuser, apart from the game's own streams.
class Dice {
public:
    explicit Dice(int seed) : _stream(run::SplitMix64Stream::Mix(run::SplitMix64Stream::Widen(seed))) {}

    /// Both ends included.
    int Between(int lowest, int highest) { return _stream.NextInt(lowest, highest + 1); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    /// In [0, 1).
    float Fraction() { return _stream.NextFloat(); }
    /// 0 for a count of 0.
    size_t Index(size_t count) { return static_cast<size_t>(_stream.NextInt(0, static_cast<int>(count))); }

    template <class List>
    auto Pick(const List& list) {
        return list[Index(std::size(list))];
    }

private:
    run::SplitMix64Stream _stream;
};

}  // namespace soak
