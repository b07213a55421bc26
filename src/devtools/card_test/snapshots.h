#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace battle {
class Combatant;
class DeckManager;
class FightManager;
}  // namespace battle

// The battle at one moment, in plain values that outlive it.
namespace devtools {

struct UnitState {
    /// The unit's instance id, by which two snapshots are matched.
    int Id = 0;
    std::string Label;
    int Health = 0;
    int MaxHealth = 0;
    int Shield = 0;
    std::string Buffs;
    /// Damage terms and the state of the cyber parts; empty while all are neutral.
    std::string Numbers;
};

/// In the fight's order.
using UnitStates = std::vector<UnitState>;
/// Card names with their upgrade marks, in ordinal order.
using NameMultiset = std::vector<std::string>;

struct DeckState {
    int Energy = 0;
    int MaxEnergy = 0;
    int Hand = 0;
    int Draw = 0;
    int Discard = 0;
    int Exhaust = 0;
    int ShuffleCount = 0;
    NameMultiset HandNames;
    NameMultiset DiscardNames;
    NameMultiset ExhaustNames;
};

struct BattleSnapshot {
    UnitStates units;
    DeckState deck;
};

UnitStates CaptureUnits(const battle::FightManager& fight);
DeckState CaptureDeck(const battle::DeckManager& deck);

/// "HP 70/80", or "HP ?" for a unit without health.
std::string DescribeHealth(const battle::Combatant& unit);
std::string DescribeBuffs(const battle::Combatant& unit);
/// "玩家「玩家」：HP 70/80 盾 5 buff 无"
std::string DescribeUnitLong(const UnitState& state);
/// A line for each unit.
std::string BuildUnitSnapshot(const UnitStates& units, std::string_view indent);

}  // namespace devtools
