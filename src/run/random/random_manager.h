#pragma once

#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "run/random/run_random.h"

namespace run {

BASE_ENUM(RunSeedSource, Fixed, Carried, Fresh);

/// Owns the scene's `RunRandom` and chooses its master seed. Every scene restarts the streams from that seed.
/// Gameplay draws through `RngSource`.
class RandomManager final : public engine::Component {
public:
    bool startRunOnWake = true;
    /// Overrides even the seed of a run in progress; for reproducing problems and for seed challenges.
    bool useFixedSeed = false;
    int fixedSeed = 12345;

    /// Empty when the scene has none.
    static engine::Ref<RandomManager> Instance();
    static bool IsReady() { return static_cast<bool>(Instance()); }

    static RunSeedSource DecideSeedSource(bool useFixedSeed, bool hasRunStateSeed);
    /// Never 0, which stands for "no seed".
    static int GenerateSeed();
    /// Replaces the clock and the entropy behind `GenerateSeed` until the game next starts; empty brings them back.
    static void SetSeedSource(std::function<int()> source);
    static void ResetStatics();

    /// Null before a run is started. Do not keep it across `StartRun`.
    RunRandom* Random() { return _random ? &*_random : nullptr; }
    int Seed() const { return _random ? _random->MasterSeed() : 0; }
    bool HasRun() const { return _random.has_value(); }
    bool HasBattleContext() const { return _random && _random->HasBattleContext(); }

    /// Starts every stream over and makes this the run's master seed.
    void StartRun(int seed);
    /// With the fixed seed or a fresh one.
    void StartNewRun();
    /// With the fixed seed, the run's, or a fresh one.
    void StartRunForScene();
    /// Starts a run, with a warning, when there is none.
    RunRandom& EnsureRun();

    void BeginBattle(int battleIndex) { EnsureRun().BeginBattle(battleIndex); }
    void EndBattle();

    int Range(RandomPurpose purpose, int minInclusive, int maxExclusive) {
        return EnsureRun().Range(purpose, minInclusive, maxExclusive);
    }
    float Value01(RandomPurpose purpose) { return EnsureRun().Value01(purpose); }
    bool Chance(RandomPurpose purpose, float probability) { return EnsureRun().Chance(purpose, probability); }
    int PickIndex(RandomPurpose purpose, int count) { return EnsureRun().PickIndex(purpose, count); }
    template <class List>
    void Shuffle(RandomPurpose purpose, List& list) {
        EnsureRun().Shuffle(purpose, list);
    }

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnDestroy() override;

    std::optional<RunRandom> _random;
    bool _warnedNoRun = false;
};

}  // namespace run
