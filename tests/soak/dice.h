#pragma once

#include <iterator>

#include "base/text.h"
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

    /// In UTF-8, mostly of the unusual kinds: marks, symbols, other scripts and emoji.
    std::string AnyCharacter() {
        constexpr std::pair<int, int> Ranges[] = {{1, 0x33FF}, {0xE000, 0x1FFFF}, {0x1F000, 0x1FAFF}};
        const auto [first, last] = Pick(Ranges);
        return base::Encode(static_cast<char32_t>(Between(first, last)));
    }

private:
    run::SplitMix64Stream _stream;
};

}  // namespace soak
