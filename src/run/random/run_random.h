#pragma once

#include "run/random/run_stream_state_snapshot.h"
#include "run/random/split_mix64_stream.h"

namespace run {

/// The streams of one run, each derived from the master seed when it is first used. During a battle the battle-scoped
/// purposes draw from a second set, keyed by the battle's index.
class RunRandom {
public:
    /// Takes the staged positions, if they wait for this seed.
    explicit RunRandom(int masterSeed);

    int MasterSeed() const { return _masterSeed; }
    /// -1 outside a battle.
    int BattleIndex() const { return _battleIndex; }
    bool HasBattleContext() const { return _battleIndex >= 0; }

    /// Restarts the battle streams, also for the index they already have.
    void BeginBattle(int battleIndex);
    void EndBattle();

    /// Throws `std::out_of_range` for a value that is no purpose.
    SplitMix64Stream& GetStream(RandomPurpose purpose);

    int Range(RandomPurpose purpose, int minInclusive, int maxExclusive);
    float Value01(RandomPurpose purpose);
    bool Chance(RandomPurpose purpose, float probability);
    /// -1 when there is nothing to pick. Unlike `RngSource::PickIndex` it draws for a count of 1 too.
    int PickIndex(RandomPurpose purpose, int count);
    template <class List>
    void Shuffle(RandomPurpose purpose, List& list) {
        GetStream(purpose).Shuffle(list);
    }

    /// The streams in use, by ascending purpose. Battle-scoped ones are left out: a battle replays from its start.
    StreamStates CaptureStates() const;
    /// Replaces every position and answers how many entries were usable. Without a list nothing changes: -1.
    int RestoreStates(const std::optional<StreamStates>& states);

    // A continue stages its positions here, and the first `RunRandom` made with that master seed takes them.

    /// False, with any earlier staging cleared, for no states or no seed.
    static bool StageRestore(int masterSeed, StreamStates states);
    static void ClearStagedRestore();
    static bool HasStagedRestore();
    static int StagedRestoreSeed();
    static int StagedRestoreCount();

private:
    using Streams = std::vector<std::optional<SplitMix64Stream>>;

    void ApplyStagedRestoreIfMatches();

    int _masterSeed;
    int _battleIndex = -1;
    Streams _runStreams;
    Streams _battleStreams;
};

}  // namespace run
