#include "soak/fuzz/coverage.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace soak {
namespace {

constexpr uint32_t MapSize = 1 << 17;

// Plain arrays, because the callback must call nothing that might itself report a branch.
uint8_t hits[MapSize];
uint32_t touched[MapSize];
uint32_t touchedCount = 0;
uint32_t previousBlock = 0;
/// For each branch, a bit for every power of two of hits that some input has reached.
uint8_t seen[MapSize];

}  // namespace

/// The compiler calls this at the start of every basic block. A branch is a pair of blocks.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the compiler calls it by this name
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    const auto address = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    const auto block = static_cast<uint32_t>(address * 0x9E3779B97F4A7C15 >> 40);
    const uint32_t branch = (block ^ previousBlock) % MapSize;
    previousBlock = block >> 1;
    if (hits[branch] == 0) touched[touchedCount++] = branch;
    if (hits[branch] < UINT8_MAX) ++hits[branch];
}

void Coverage::BeginInput() {
    while (touchedCount > 0) hits[touched[--touchedCount]] = 0;
    previousBlock = 0;
}

bool Coverage::EndInput() {
    bool isNew = false;
    for (uint32_t i = 0; i < touchedCount; ++i) {
        const uint32_t branch = touched[i];
        const uint8_t magnitude = std::bit_floor(hits[branch]);
        isNew |= !(seen[branch] & magnitude);
        seen[branch] |= magnitude;
    }
    return isNew;
}

int Coverage::BranchCount() {
    return static_cast<int>(MapSize - std::ranges::count(seen, 0));
}

}  // namespace soak
