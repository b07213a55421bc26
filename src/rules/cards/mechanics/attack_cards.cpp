/*
 * Works out and deals the damage of attack cards, with the block, debuff or draw that some of them
 * add. A hit starts as the printed number plus two overridable bonuses and then passes through the
 * damage formula with the buffs of caster and defender. `ResolveValue` does this once for the
 * primary target; `Play` reuses that value unless the card hits all enemies, when it resolves
 * again for each. The derived cards run the base `Play` first, so their extra effect follows the
 * damage.
 */
#include "rules/cards/mechanics/attack_cards.h"

#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_data.h"
#include "rules/buffs/damage_calculator.h"
#include "rules/cards/mechanics/card_steps.h"

namespace rules {

void AttackCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("damage", damage);
    visit("upgradedDamage", upgradedDamage);
    visit("hitCount", hitCount);
}

// The base value passed in is ignored: the number is rebuilt from the card's own fields, so that
// the upgrade state and the bonuses come from the context.
int AttackCardData::ResolveValue(int, const CardPlayContext& ctx) const {
    return ResolveDamageForTarget(DamageWithBonuses(ctx), ctx, ShownDefender(ctx));
}

void AttackCardData::Play(const CardPlayContext& ctx) const {
    if (!TargetModeExtensions::IsMultiTarget(targeting)) {
        for (const auto& target : ctx.Targets()) ctx.DealDamageTo(target, ctx.Value());
        return;
    }
    // Each enemy's own buffs count for it alone, so the resolved value is of no use here.
    const int basePerHit = DamageWithBonuses(ctx);
    for (const auto& target : ctx.Targets()) ctx.DealDamageTo(target, ResolveDamageForTarget(basePerHit, ctx, target));
}

CardPlayContext::Unit AttackCardData::ShownDefender(const CardPlayContext& ctx) const {
    return TargetModeExtensions::IsMultiTarget(targeting) ? nullptr : ctx.Target();
}

CardPhraseValues AttackCardData::DamageWhenMetNow(bool upgraded, const CardPlayContext& ctx) const {
    // The number comes from the derived card's override. At 0 or less there is no such phrase, and
    // the formula, which could add the caster's bonuses to it, is not run.
    const int printed = PrintedPhrases(upgraded).DamageWhenMet;
    if (printed <= 0) return CardPhraseValues::None();
    return {.DamageWhenMet = ResolveDamageForTarget(printed, ctx, ShownDefender(ctx))};
}

int AttackCardData::ResolveDamageForTarget(int basePerHit, const CardPlayContext& ctx, CardPlayContext::Unit target) {
    return DamageCalculator::ResolveDamage(basePerHit, ctx.CasterBuffs(), CardPlayContext::ResolveBuffs(target));
}

void AttackCardData::DealSingleHits(const CardPlayContext& ctx, int perHit, int hits) {
    // The count has no floor of 1 here, unlike `HitCount`: 0 or less deals nothing.
    for (int hit = 0; hit < hits; ++hit) ctx.DealDamageOnce(ctx.TargetOrFirst(), perHit);
}

int AttackCardData::DamageWithBonuses(const CardPlayContext& ctx) const {
    // Summed in 64 bits and then clamped, so huge bonuses saturate instead of overflowing. A
    // printed 6 with bonuses of 3 and 2 gives 11 before the formula.
    return base::SaturateToInt(int64_t{DamageFor(ctx.IsUpgraded())} + ConditionalBonus(ctx) + ScalingBonus(ctx));
}

void AttackBlockConditionalCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    VisitCondition(visit);
    visit("block", block);
    visit("upgradedBlock", upgradedBlock);
}

CardPhraseValues AttackBlockConditionalCardData::PhrasesNow(bool upgraded, const CardPlayContext& ctx) const {
    return {.Block = ResolveBlockIfAny(ctx, BlockFor(upgraded))};
}

void AttackBlockConditionalCardData::Play(const CardPlayContext& ctx) const {
    AttackCardData::Play(ctx);
    // Asked after the hits, so a condition that the attack itself changed counts in its new state.
    if (!ConditionMet(ctx)) return;
    ctx.AddShieldTo(ctx.Caster(), DamageCalculator::ResolveBlock(BlockFor(ctx.IsUpgraded()), ctx.CasterBuffs()));
}

void AttackDebuffCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    visit("debuff", debuff);
    visit("turns", turns);
    visit("boostedTurns", boostedTurns);
    visit("upgradedBonusTurns", upgradedBonusTurns);
    VisitCondition(visit);
}

// With the default fields this gives 1 turn, 2 if either the condition holds or the card is
// upgraded, and 3 if both do.
int AttackDebuffCardData::TurnsFor(bool upgraded, bool conditionMet) const {
    return base::SaturatingAdd(conditionMet ? boostedTurns : turns, upgraded ? upgradedBonusTurns : 0);
}

void AttackDebuffCardData::Play(const CardPlayContext& ctx) const {
    AttackCardData::Play(ctx);
    // One stack on one unit, even when the attack has just hit several.
    ctx.ApplyBuffTo(ctx.TargetOrFirst(), Debuff(), 1, TurnsFor(ctx.IsUpgraded(), ConditionMet(ctx)));
}

void AttackDrawCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    visit("draw", draw);
    visit("upgradedDraw", upgradedDraw);
}

void AttackDrawCardData::Play(const CardPlayContext& ctx) const {
    AttackCardData::Play(ctx);
    ctx.DrawCards(DrawFor(ctx.IsUpgraded()));
}

}  // namespace rules
