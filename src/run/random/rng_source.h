#pragma once

#include "run/random/random_purpose.h"
#include "run/random/split_mix64_stream.h"

namespace run {

/// Where every gameplay draw is made. It asks the scene's `RandomManager`; without one it reports an error, once, and
/// draws from a stream that cannot be replayed. A question with only one possible answer takes no draw.
class RngSource {
public:
    /// The lower bound for an empty range.
    static int Range(RandomPurpose purpose, int minInclusive, int maxExclusive);
    /// In [0, 1).
    static float Value01(RandomPurpose purpose);
    static bool Chance(RandomPurpose purpose, float probability);
    /// -1 when there is nothing to pick.
    static int PickIndex(RandomPurpose purpose, int count);

    template <class List>
    static void ShuffleCards(List& list) {
        if (base::Count(list) > 1) StreamFor(RandomPurpose::CardShuffle).Shuffle(list);
    }

    static bool UsingFallback();
    static void ResetStatics();

private:
    static SplitMix64Stream& StreamFor(RandomPurpose purpose);
};

}  // namespace run
