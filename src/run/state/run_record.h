#pragma once

#include "rules/cyber/cyber_part.h"
#include "run/state/run_state.h"

namespace run {

/// The values behind `RunState`, as they are before any run.
struct RunRecord {
    bool hasRun = false;
    int masterSeed = 0;
    int floor = 1;
    int maxHealth = 0;
    int currentHealth = 0;
    int gold = RunState::StartingGold;
    int rareChancePercent = 0;
    DeckList deck;
    PartList assembledParts;
    rules::PerPart<rules::CyberAssemblyBuffData> assemblyBuffs{};
    RelicList relics;

    void WriteTo(RunStateSnapshot& snapshot) const;
    /// Brings wild numbers into range, and adds to `skipped` each entry that cannot be placed.
    static RunRecord ReadFrom(const RunStateSnapshot& snapshot, const RunStateAssetResolver& resolver, int& skipped);
};

}  // namespace run
