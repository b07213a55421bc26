#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "run/fwd.h"
#include "run/marks/pool_progress.h"
#include "run/state/continue_point.h"
#include "run/state/open_offers_snapshot.h"

namespace run {

struct RunCardSnapshot {
    std::string cardId;
    bool permanentUpgrade = false;
    /// The file had null in this entry's place.
    bool wasNull = false;

    void VisitFields(engine::FieldVisitor& visit);
};

struct AssemblyBuffSlotSnapshot {
    int part = -1;
    /// Empty for an empty slot.
    std::string buffId;
    /// The file had null in this entry's place.
    bool wasNull = false;

    void VisitFields(engine::FieldVisitor& visit);
};

/// The saved form of `RunState`, with ids in place of assets.
struct RunStateSnapshot {
    static constexpr int CurrentVersion = 2;

    int version = CurrentVersion;
    bool hasRun = false;
    int floor = 1;
    int maxHealth = 0;
    int currentHealth = 0;
    int gold = 0;
    int rareChancePercent = 0;
    int masterSeed = 0;
    std::vector<RunCardSnapshot> deck;
    std::vector<int> assembledParts;
    std::vector<AssemblyBuffSlotSnapshot> assemblyBuffs;
    std::vector<std::string> relics;
    std::vector<std::string> bossOfferedRelics;
    std::vector<std::string> consumedSceneObjects;
    std::vector<MonsterPoolMarkSnapshot> monsterPoolMarks;
    std::vector<RelicPoolMarkSnapshot> relicPoolMarks;
    /// A capture leaves it empty: the save slot carries a continue point of its own.
    ContinuePointSnapshot continuePoint;
    /// What was on offer and not yet taken; none when nothing was, as in older saves.
    std::optional<OpenOffersSnapshot> openOffers;
    /// Not saved. Why the offers that were read were left out; empty when they read, or there were none.
    std::string openOffersFault;

    bool HasContinuePoint() const { return !continuePoint.IsEmpty(); }

    void VisitFields(engine::FieldVisitor& visit);
};

/// Turns saved ids back into assets. Any look-up may be left unset.
struct RunStateAssetResolver {
    AssetLookup<rules::CardData> Card;
    AssetLookup<rules::RelicData> Relic;
    AssetLookup<rules::CyberAssemblyBuffData> AssemblyBuff;
    AssetLookup<battle::MonsterPool> MonsterPool;
    AssetLookup<run::RelicPool> RelicPool;
};

}  // namespace run
