/*
 * Carries out cards that give energy or bring cards back from the discard pile. Energy comes from
 * a fixed amount with a conditional extra, or from the cost of a hand card that is exhausted as
 * fuel. Retrieval tries the player's choice first and falls back to random cards.
 */
#include "rules/cards/mechanics/utility_cards.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_play_context.h"
#include "rules/cards/mechanics/card_steps.h"

namespace rules {

void ExhaustEnergyCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("energy", energy);
    VisitCondition(visit);
    visit("extraEnergy", extraEnergy);
}

int ExhaustEnergyCardData::EnergyWhen(bool conditionMet) const {
    return base::SaturatingAdd(Energy(), conditionMet ? ExtraEnergy() : 0);
}

void ExhaustEnergyCardData::Play(const CardPlayContext& ctx) const {
    // The condition is tested at the moment of play; with the default numbers, energy is 2 when it
    // holds and 1 when not.
    GainEnergyIfAny(ctx, EnergyWhen(ConditionMet(ctx)));
}

void HandCardEnergyCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("extraEnergy", extraEnergy);
    visit("drawAfter", drawAfter);
    visit("upgradedDrawAfter", upgradedDrawAfter);
}

std::string HandCardEnergyCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    return WhyNoHandCard(ctx, targeting);
}

void HandCardEnergyCardData::Play(const CardPlayContext& ctx) const {
    const CardPtr& fuel = ctx.HandCard();
    if (!fuel) return;
    // Worked out before the fuel is exhausted: cost 2 with 1 extra gives 3.
    const int gain = base::SaturatingAdd(fuel->Cost(), ExtraEnergy());
    if (!ctx.ExhaustHandCard(fuel)) {
        base::LogWarning(
            "[卡牌] 要当燃料的那张手牌没能消耗掉：「{0}」（可能已经不在手里了）—— 能量没有获得，但这张牌仍然被消耗。",
            fuel->DisplayNameWithUpgrade());
        // Without the fuel there is neither energy nor the draw.
        return;
    }
    GainEnergyIfAny(ctx, gain);
    ctx.DrawCards(DrawAfterFor(ctx.IsUpgraded()));
}

void RetrieveCardCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("count", count);
    visit("chooseCard", chooseCard);
}

bool RetrieveCardCardData::CanSelectDiscardCard(const CardPlayContext& ctx, const CardPtr& card) const {
    return card && Chooses(ctx.IsUpgraded());
}

void RetrieveCardCardData::Play(const CardPlayContext& ctx) const {
    // A successful choice ends the play with that one card, whatever `count` says.
    if (Chooses(ctx.IsUpgraded()) && ctx.HasDiscardCard()) {
        if (ctx.RetrieveFromDiscard(ctx.DiscardCard())) return;
        base::LogWarning("[卡牌] 「优化」指定的那张牌没能取回（手牌已满或它已经不在弃牌堆里）—— 改为随机取回一张。");
    }
    // `count` is an upper limit, as the first failed retrieval ends the loop.
    for (int taken = 0; taken < Count(); ++taken) {
        if (!ctx.RetrieveRandomFromDiscard()) break;
    }
}

}  // namespace rules
