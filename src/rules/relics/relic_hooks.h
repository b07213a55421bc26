#pragma once

#include "rules/relics/simple_relic_data.h"

namespace rules {

/// Runs a hook over the run's relics in the order they were acquired, and answers questions about them.
class RelicHooks {
public:
    using Unit = RelicData::Unit;
    using Deck = RelicData::Deck;

    static void FireBattleStart(Unit player, const std::vector<Unit>& enemies, Deck deck);
    static void FireFirstPlayerTurnStart(Unit player);
    static void FirePlayerTurnEnd(Unit player);
    static void FireBattleEnd(Unit player, bool victory);
    static void FirePlayerDamageDealt(Unit player, Unit target, int hitCount);
    static void FireCyberLiberated(Unit player, CyberPart part);

    static int SumAmount(RelicEffect effect);
    static bool HasEffect(RelicEffect effect);
    static int GoldBonusFor(int baseAmount);
    /// Pays the amount and its bonus in one go, and answers the bonus.
    static int AddGoldWithBonus(int baseAmount);
    static int CampfireEnterHealAmount();
    static bool HasFreeShopCard();

    /// Empty for a missing player or one without a deck.
    static Deck DeckOf(Unit player);
    static std::string Describe();
};

}  // namespace rules
