/*
 * Creates, hands out, saves and restores the streams of one run. `GetStream` chooses between the
 * run's table and the battle's and seeds a slot on first use; the draws all pass through it.
 * Positions to resume from wait in the static `staged`, which must be filled before the
 * `RunRandom` for that seed is constructed, because only the constructor takes them.
 */
#include "run/random/run_random.h"

#include <algorithm>
#include <stdexcept>

namespace run {
namespace {

struct StagedRestore {
    int masterSeed = 0;
    StreamStates states;
};

StagedRestore staged;

bool IsPurpose(int number) {
    return number >= 0 && number < RandomPurposes::Count();
}

bool IsSavedPurpose(int number) {
    return IsPurpose(number) && !RandomPurposes::IsBattleScoped(static_cast<RandomPurpose>(number));
}

}  // namespace

// `_battleStreams` takes its size from `_runStreams`, which must therefore stay declared before
// it.
RunRandom::RunRandom(int masterSeed)
    : _masterSeed(masterSeed),
      _runStreams(static_cast<size_t>(RandomPurposes::Count())),
      _battleStreams(_runStreams.size()) {
    ApplyStagedRestoreIfMatches();
}

void RunRandom::BeginBattle(int battleIndex) {
    _battleIndex = battleIndex;
    // Emptied slots are seeded again on their next use, now with the new index.
    std::ranges::fill(_battleStreams, std::nullopt);
}

void RunRandom::EndBattle() {
    // With -1 the battle-scoped purposes go back to their run streams, which continue where they
    // stood before the battle.
    BeginBattle(-1);
}

SplitMix64Stream& RunRandom::GetStream(RandomPurpose purpose) {
    const int number = static_cast<int>(purpose);
    if (!IsPurpose(number)) throw std::out_of_range("purpose: RandomPurpose 的枚举值越界了");
    const bool inBattle = HasBattleContext() && RandomPurposes::IsBattleScoped(purpose);
    std::optional<SplitMix64Stream>& stream = (inBattle ? _battleStreams : _runStreams)[static_cast<size_t>(number)];
    if (!stream) {
        // The key is 0 both outside a battle and in battle 0; the flag keeps those two seeds
        // apart.
        stream.emplace(SplitMix64Stream::DeriveSeed(_masterSeed, number, inBattle ? _battleIndex : 0, inBattle));
    }
    return *stream;
}

int RunRandom::Range(RandomPurpose purpose, int minInclusive, int maxExclusive) {
    return GetStream(purpose).NextInt(minInclusive, maxExclusive);
}

float RunRandom::Value01(RandomPurpose purpose) {
    return GetStream(purpose).NextFloat();
}

bool RunRandom::Chance(RandomPurpose purpose, float probability) {
    return RollChance(probability, [&] { return Value01(purpose); });
}

int RunRandom::PickIndex(RandomPurpose purpose, int count) {
    return count > 0 ? Range(purpose, 0, count) : -1;
}

StreamStates RunRandom::CaptureStates() const {
    StreamStates states;
    for (int number = 0; number < RandomPurposes::Count(); ++number) {
        const std::optional<SplitMix64Stream>& stream = _runStreams[static_cast<size_t>(number)];
        // An unused stream needs no entry: after a restore it is derived from the master seed,
        // just as it would have been.
        if (!stream || !IsSavedPurpose(number)) continue;
        states.push_back(RunStreamStateSnapshot::Of(static_cast<RandomPurpose>(number), stream->State()));
    }
    return states;
}

int RunRandom::RestoreStates(const std::optional<StreamStates>& states) {
    // No list differs from an empty one, which still sends the streams back to their derived
    // starts and answers 0.
    if (!states) return -1;
    std::ranges::fill(_runStreams, std::nullopt);
    std::ranges::fill(_battleStreams, std::nullopt);
    int applied = 0;
    for (const RunStreamStateSnapshot& entry : *states) {
        const std::optional<uint64_t> state = entry.ParseState();
        // A skipped entry leaves its stream to be derived afresh. If a purpose appears twice, the
        // later entry wins and both are counted.
        if (!state || !IsSavedPurpose(entry.purpose)) continue;
        _runStreams[static_cast<size_t>(entry.purpose)].emplace(*state);
        ++applied;
    }
    return applied;
}

bool RunRandom::StageRestore(int masterSeed, StreamStates states) {
    ClearStagedRestore();
    if (masterSeed != 0 && !states.empty()) staged = {masterSeed, std::move(states)};
    return HasStagedRestore();
}

void RunRandom::ClearStagedRestore() {
    staged = {};
}

bool RunRandom::HasStagedRestore() {
    return !staged.states.empty();
}

int RunRandom::StagedRestoreSeed() {
    return staged.masterSeed;
}

int RunRandom::StagedRestoreCount() {
    return base::Count(staged.states);
}

void RunRandom::ApplyStagedRestoreIfMatches() {
    // The exchange empties the slot, so a second run with the same seed starts from the beginning
    // instead of the saved positions.
    if (HasStagedRestore() && staged.masterSeed == _masterSeed) RestoreStates(std::exchange(staged, {}).states);
}

}  // namespace run
