#pragma once

#include "rules/relics/relic_data.h"

namespace rules {

/// Gives a battle what the owned boss relics promise: the energy bonus and their buffs. Each such relic asks for it,
/// and the first request of a battle does the work for all.
class BossRelicBattleSetup {
public:
    using Unit = RelicData::Unit;
    using Deck = RelicData::Deck;

    /// At battle start, before the first energy refill. Without `deck` the player's own is taken.
    static void ApplyForBattle(Unit player, Deck deck);
    /// In the first turn: makes up for a set-up that did not happen at battle start.
    static void ApplyFirstTurnTopUp(Unit player);
    static void ApplyBattleBuffs(Unit player, const std::vector<const RelicData*>& relics);
    static void LogRestBlockedNote(const std::vector<const RelicData*>& relics);
    static Deck ResolveDeck(Unit player);
    static void WarnNoDeckOnce();

    static void ResetStatics();
};

}  // namespace rules
