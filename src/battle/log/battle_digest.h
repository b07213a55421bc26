#pragma once

#include <string>
#include <vector>

#include "battle/fight/battle_result.h"
#include "battle/units/faction.h"

namespace battle {

/// What one unit did and suffered in a battle.
struct UnitDigest {
    std::string Name;
    battle::Faction Faction = battle::Faction::Enemy;
    int DamageDealt = 0;
    int DamageTaken = 0;
    int HealingReceived = 0;
    /// The shield this unit gained.
    int ShieldGiven = 0;
    /// The damage its shield took.
    int ShieldAbsorbed = 0;
    int CardsPlayed = 0;
    int Kills = 0;
    bool IsAlive = true;
    int RemainingHealth = 0;
    int MaxHealth = 0;

    float HealthPercent() const;
    std::string ToString() const;
};

/// The summary of a battle.
struct BattleDigest {
    BattleResult Result;
    std::vector<UnitDigest> Units;

    /// Several lines, each ended by a line feed.
    std::string Dump() const;
};

}  // namespace battle
