/*
 * Keeps hold of the scene's one manager and decides which master seed its `RunRandom` starts from.
 * Waking claims the static instance and, if so configured, starts a run; otherwise the first draw
 * does so through `EnsureRun`. The seed is also written to `RunState`, where the manager of a
 * later scene finds it and carries it on.
 */
#include "run/random/random_manager.h"

#include <chrono>
#include <random>

#include "base/log.h"
#include "base/scope.h"
#include "engine/assets/field_visitor.h"
#include "run/state/run_state.h"

namespace run {
namespace {

engine::Ref<RandomManager> instance;
std::function<int()> seedSource;

/// Mixes in the clock, so that seeds still differ where the system's entropy is poor.
int SeedFromSystem() {
    using Ticks = std::chrono::duration<uint64_t, std::ratio<1, 10'000'000>>;
    const uint64_t ticks =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Folds the high half of the ticks into the low one before the cut to 32 bits, so both affect
    // the seed.
    return static_cast<int>(static_cast<uint32_t>(ticks ^ (ticks >> 32)) ^ std::random_device{}());
}

}  // namespace

engine::Ref<RandomManager> RandomManager::Instance() {
    return instance;
}

RunSeedSource RandomManager::DecideSeedSource(bool useFixedSeed, bool hasRunStateSeed) {
    if (useFixedSeed) return RunSeedSource::Fixed;
    return hasRunStateSeed ? RunSeedSource::Carried : RunSeedSource::Fresh;
}

int RandomManager::GenerateSeed() {
    // Draws again on 0, so an installed source must yield another number sooner or later.
    int seed = 0;
    while (seed == 0) seed = seedSource ? seedSource() : SeedFromSystem();
    return seed;
}

void RandomManager::SetSeedSource(std::function<int()> source) {
    seedSource = std::move(source);
}

void RandomManager::ResetStatics() {
    instance = nullptr;
    seedSource = nullptr;
}

void RandomManager::StartRun(int seed) {
    // The constructor takes positions staged for this seed, so a continued run resumes there;
    // otherwise the streams start from the beginning.
    _random.emplace(seed);
    RunState::SetMasterSeed(seed);
}

void RandomManager::StartNewRun() {
    StartRun(useFixedSeed ? fixedSeed : GenerateSeed());
}

void RandomManager::StartRunForScene() {
    if (DecideSeedSource(useFixedSeed, RunState::HasMasterSeed()) == RunSeedSource::Carried) {
        StartRun(RunState::MasterSeed());
    } else {
        StartNewRun();
    }
}

RunRandom& RandomManager::EnsureRun() {
    if (_random) return *_random;
    if (base::FirstTime(_warnedNoRun)) {
        base::LogWarning(
            "[RandomManager] 还没有开局就被请求随机数，已自动开一局。检查一下流程层是不是漏了 StartNewRun()。");
    }
    StartRunForScene();
    return *_random;
}

void RandomManager::EndBattle() {
    // Does not go through `EnsureRun`: without a run there is no battle to leave, and none is
    // started for it.
    if (_random) _random->EndBattle();
}

void RandomManager::VisitFields(engine::FieldVisitor& visit) {
    visit("startRunOnWake", startRunOnWake);
    visit("useFixedSeed", useFixedSeed);
    visit("fixedSeed", fixedSeed);
}

std::vector<engine::DebugCommand> RandomManager::DebugCommands() {
    const auto restart = [this](bool fixed) {
        // The switch stays as set, so later starts by this manager follow it too.
        useFixedSeed = fixed;
        StartNewRun();
    };
    return {{"调试/用固定种子重开", [restart] { restart(true); }},
            {"调试/用新种子重开", [restart] { restart(false); }}};
}

void RandomManager::OnWake() {
    if (instance) {
        base::LogWarning("[RandomManager] 场景里已经有 RandomManager 了，销毁这一个。");
        Destroy();
        return;
    }
    instance = this;
    if (startRunOnWake) StartRunForScene();
}

void RandomManager::OnDestroy() {
    // A duplicate turned away in `OnWake` is destroyed as well, and must not clear the instance of
    // the manager that stays.
    if (instance == this) instance = nullptr;
}

}  // namespace run
