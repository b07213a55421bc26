#pragma once

#include <string>
#include <vector>

#include "devtools/card_test/snapshots.h"

// The differences between two snapshots, in words. Every text is empty when nothing differs.
namespace devtools {

/// Begins each line of a record's details.
inline constexpr std::string_view Bullet = "    · ";

/// The values that the energy has taken since the last record.
class EnergyTrail {
public:
    static constexpr size_t Capacity = 24;

    void Add(int energy);
    /// "能量明细：3 →(-1 费用)→ 2（净 -1，现在 2/3）". A card is paid for after its effect, so the last
    /// `costDeductions` falls count as costs.
    std::string BuildEnergyDetail(int energyBefore, int costDeductions, const DeckState& now) const;

private:
    std::vector<int> _values;
    bool _dropped = false;
};

/// A line for each unit that changed, came or went.
std::string BuildUnitDiff(const UnitStates& before, const UnitStates& after);
/// The energy and the sizes of the piles, without a line feed.
std::string BuildDeckDiff(const DeckState& before, const DeckState& after);
/// A line each for the cards that left and joined the hand, the discard pile and the exhaust pile.
std::string BuildIdentityDiff(const DeckState& before, const DeckState& after);

/// All that has changed since the last record.
struct Changes {
    std::string units;
    std::string piles;
    std::string energy;
    std::string identities;

    bool Any() const { return !(units.empty() && piles.empty() && energy.empty() && identities.empty()); }
    std::string PileAndEnergyLines() const;
    std::string Lines() const { return units + PileAndEnergyLines() + identities; }
    /// The one most telling line; `otherwise` when no more than the energy steps are left to tell.
    std::string Summary(std::string_view otherwise) const;
};

}  // namespace devtools
