/*
 * Works out what condition-dependent cards do and puts it into effect. The hooks for cost, hit
 * count and damage bonus ask the condition afresh and store nothing, so they can answer before and
 * during a play. The Play methods that liberate or cool do so last; two of them note the condition
 * up front because the main effect may change it. A refused liberation only logs a warning, as the
 * main effect has already happened.
 */
#include "rules/cards/mechanics/conditional_cards.h"

#include "rules/cyber/cyber_part_info.h"

namespace rules {

namespace {

constexpr std::string_view LiberationRefused =
    "[卡牌] 「可选解放一个义体」没能挂上（没接线 / 状态在出牌途中被改过？）—— 这张牌的后半段没生效。";

}  // namespace

void ConditionalAttackCardData::VisitFields(engine::FieldVisitor& visit) {
    OptionalLiberationCard::VisitFields(visit);
    visit("extraDamage", extraDamage);
    visit("upgradedExtraDamage", upgradedExtraDamage);
}

CardPhraseValues ConditionalAttackCardData::PrintedPhrases(bool upgraded) const {
    if (extraDamage <= 0) return CardPhraseValues::None();
    // The printed figure is the whole hit, not the bonus: damage 10 with the default extra of 7
    // prints 17. The sum saturates instead of overflowing.
    return {.DamageWhenMet = base::SaturatingAdd(DamageFor(upgraded), ExtraDamageFor(upgraded))};
}

int ConditionalAttackCardData::ConditionalBonus(const CardPlayContext& ctx) const {
    return ConditionMet(ctx) ? ExtraDamageFor(ctx.IsUpgraded()) : 0;
}

void ConditionalAttackCardData::Play(const CardPlayContext& ctx) const {
    AttackCardData::Play(ctx);
    if (OffersLiberation(ctx)) LiberateChosen(ctx, LiberationRefused);
}

void ConditionalBlockCardData::Play(const CardPlayContext& ctx) const {
    ShieldTargets(ctx);
    if (OffersLiberation(ctx))
        LiberateChosen(ctx, "[卡牌] 「防御性工作」的解放没能挂上（没接线 / 状态被改过？）—— 后半段没生效。");
}

void DrawConditionalCardData::VisitFields(engine::FieldVisitor& visit) {
    OptionalLiberationCard::VisitFields(visit);
    visit("draw", draw);
    visit("extraDraw", extraDraw);
    visit("upgradedAlwaysExtra", upgradedAlwaysExtra);
    visit("upgradedDraw", upgradedDraw);
}

int DrawConditionalCardData::DrawFor(bool upgraded, bool conditionMet) const {
    const bool drawsExtra = conditionMet || (upgraded && upgradedAlwaysExtra);
    // By default 1 card is drawn, or 2 with the extra. An upgraded draw that is set replaces the
    // whole sum, so the extra is not added to it.
    return UpgradedOrBase(upgraded, upgradedDraw, base::SaturatingAdd(draw, drawsExtra ? extraDraw : 0));
}

void DrawConditionalCardData::Play(const CardPlayContext& ctx) const {
    // Taken before drawing, so that the draw count and the liberation rest on the same answer.
    const bool met = ConditionMet(ctx);
    ctx.DrawCards(DrawFor(ctx.IsUpgraded(), met));
    if (met && liberationEnabled) LiberateChosen(ctx, LiberationRefused);
}

void ConditionalCostAttackCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    visit("costCondition", costCondition);
    visit("conditionPart", conditionPart);
    visit("costWhenMet", costWhenMet);
    visit("upgradedCostWhenMet", upgradedCostWhenMet);
}

int ConditionalCostAttackCardData::ResolveCost(int baseCost, const CardPlayContext& ctx) const {
    if (!ConditionHolds(ctx)) return baseCost;
    // The smaller cost wins: base 2 with 0 when met gives 0, while base 0 with 1 when met stays 0.
    return std::min(baseCost, UpgradedOrBase(ctx.IsUpgraded(), upgradedCostWhenMet, costWhenMet));
}

bool ConditionalCostAttackCardData::ConditionHolds(const CardPlayContext& ctx) const {
    return CardConditions::IsMet(ctx, costCondition, conditionPart);
}

void ConditionalHitAttackCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    VisitCondition(visit);
    visit("hitsWhenMet", hitsWhenMet);
    visit("minLiberated", minLiberated);
}

void ConditionalHitAttackCardData::Play(const CardPlayContext& ctx) const {
    DealSingleHits(ctx, ctx.Value(), HitsNow(ctx, ctx.HitCount()));
}

int ConditionalHitAttackCardData::HitsNow(const CardPlayContext& ctx, int usualHits) const {
    // The conditional count replaces the usual one even when lower: 3 when met stands in for a
    // usual 4. A count of 0 or less still makes one hit.
    return std::max(1, ConditionHolds(ctx) ? hitsWhenMet : usualHits);
}

bool ConditionalHitAttackCardData::ConditionHolds(const CardPlayContext& ctx) const {
    return minLiberated > 0 ? CardConditions::LiberatedCount(ctx) >= minLiberated : ConditionMet(ctx);
}

void OverheatAttackCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    visit("part", part);
    visit("damageWhenOverheated", damageWhenOverheated);
    visit("upgradedDamageWhenOverheated", upgradedDamageWhenOverheated);
    visit("clearOverheat", clearOverheat);
}

int OverheatAttackCardData::ConditionalBonus(const CardPlayContext& ctx) const {
    if (!ConditionHolds(ctx)) return 0;
    // The bonus is the gap up to the overheated damage: 18 against a normal 12 adds 6, against 20
    // adds 0. Subtracting in 64 bits keeps extreme values from overflowing.
    return std::max(0,
                    base::SaturateToInt(int64_t{OverheatedDamageFor(ctx.IsUpgraded())} - DamageFor(ctx.IsUpgraded())));
}

bool OverheatAttackCardData::ConditionHolds(const CardPlayContext& ctx) const {
    return CyberPartInfo::HasOverheat(ctx.CasterBuffs(), part);
}

void OverheatAttackCardData::Play(const CardPlayContext& ctx) const {
    const bool wasOverheated = ConditionHolds(ctx);
    AttackCardData::Play(ctx);
    // Cooling waits until the attack is over, so a bonus asked for during it still sees the
    // overheat.
    if (wasOverheated && clearOverheat) CyberPartInfo::ClearOverheat(ctx.CasterBuffs(), part);
}

}  // namespace rules
