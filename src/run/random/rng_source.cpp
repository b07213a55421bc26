/*
 * Routes a gameplay draw to the manager's stream for its purpose, or to one temporary stream when
 * the scene has no manager.
 */
#include "run/random/rng_source.h"

#include "base/log.h"
#include "run/random/random_manager.h"

namespace run {
namespace {

// Shared by all purposes, so here a draw for one does shift the others.
std::optional<SplitMix64Stream> fallback;

SplitMix64Stream& FallbackStream() {
    if (fallback) return *fallback;
    const int seed = RandomManager::GenerateSeed();
    fallback.emplace(SplitMix64Stream::Widen(seed));
    base::LogError(
        "[随机数] 场景里没有 RandomManager，随机数已降级为临时流（种子 {0}）。"
        "本局【不可复现】，也不受主种子管理 —— 请把 Random Manager 组件放进场景。本提示只出现一次。",
        seed);
    return *fallback;
}

}  // namespace

int RngSource::Range(RandomPurpose purpose, int minInclusive, int maxExclusive) {
    // The range is tested before `StreamFor`, which could otherwise start a run or create the
    // fallback for a question that needs no draw.
    return minInclusive < maxExclusive ? StreamFor(purpose).NextInt(minInclusive, maxExclusive) : minInclusive;
}

float RngSource::Value01(RandomPurpose purpose) {
    return StreamFor(purpose).NextFloat();
}

bool RngSource::Chance(RandomPurpose purpose, float probability) {
    return RollChance(probability, [purpose] { return Value01(purpose); });
}

int RngSource::PickIndex(RandomPurpose purpose, int count) {
    if (count <= 0) return -1;
    return count == 1 ? 0 : Range(purpose, 0, count);
}

bool RngSource::UsingFallback() {
    return !RandomManager::IsReady();
}

void RngSource::ResetStatics() {
    // The next draw without a manager then takes a new seed and reports the error again.
    fallback.reset();
}

SplitMix64Stream& RngSource::StreamFor(RandomPurpose purpose) {
    return UsingFallback() ? FallbackStream() : RandomManager::Instance()->EnsureRun().GetStream(purpose);
}

}  // namespace run
