/*
 * Turns the number of parts that are liberated, or not yet liberated, into energy, cards, damage,
 * hits or block. `Play` carries out the effect, while the resolving and phrase methods give
 * numbers for the current context. Count times rate is a saturating product, so extreme asset
 * values cannot overflow.
 */
#include "rules/cards/mechanics/scaling_cards.h"

#include "engine/assets/field_visitor.h"
#include "rules/cards/mechanics/card_steps.h"
#include "rules/cyber/cyber_part_info.h"

namespace rules {

void DrawEnergyIfLiberatedCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("minLiberated", minLiberated);
    visit("draw", draw);
    visit("upgradedDraw", upgradedDraw);
    visit("energy", energy);
}

void DrawEnergyIfLiberatedCardData::Play(const CardPlayContext& ctx) const {
    if (CardConditions::LiberatedCount(ctx) < minLiberated) return;
    GainEnergyIfAny(ctx, energy);
    ctx.DrawCards(DrawFor(ctx.IsUpgraded()));
}

void ScalingAttackCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    visit("perLiberated", perLiberated);
    visit("upgradedPerLiberated", upgradedPerLiberated);
    visit("minLiberated", minLiberated);
}

int ScalingAttackCardData::ScalingBonus(const CardPlayContext& ctx) const {
    return base::SaturatingMultiply(CardConditions::LiberatedCount(ctx), PerLiberatedFor(ctx.IsUpgraded()));
}

void ScalingHitAttackCardData::VisitFields(engine::FieldVisitor& visit) {
    AttackCardData::VisitFields(visit);
    visit("hitsPerLiberated", hitsPerLiberated);
    visit("perLiberatedHitDamage", perLiberatedHitDamage);
}

CardPhraseValues ScalingHitAttackCardData::PhrasesNow(bool, const CardPlayContext& ctx) const {
    if (!ExtraHitsHaveOwnDamage()) return CardPhraseValues::None();
    return {.ExtraHitDamage = ResolveDamageForTarget(perLiberatedHitDamage, ctx, ShownDefender(ctx))};
}

int ScalingHitAttackCardData::ResolveHitCount(const CardPlayContext& ctx) const {
    // Extra hits join the main count only when they print the same damage, compared before it is
    // resolved. With damage 6, one written hit and two extra, an own damage of 6 gives 3 hits, but
    // 4 gives 1.
    const bool alike = !ExtraHitsHaveOwnDamage() || perLiberatedHitDamage == DamageFor(ctx.IsUpgraded());
    return base::SaturatingAdd(HitCount(), alike ? ExtraHits(ctx) : 0);
}

void ScalingHitAttackCardData::Play(const CardPlayContext& ctx) const {
    // Counted before the first hits land, so nothing they set off can change it.
    const int extraHits = ExtraHits(ctx);
    DealSingleHits(ctx, ctx.Value(), ctx.HitCount());
    // An own damage is resolved only now, after the first hits; otherwise the main value is
    // reused.
    const int extraHitDamage = ExtraHitsHaveOwnDamage()
                                   ? ResolveDamageForTarget(perLiberatedHitDamage, ctx, ctx.TargetOrFirst())
                                   : ctx.Value();
    DealSingleHits(ctx, extraHitDamage, extraHits);
}

int ScalingHitAttackCardData::ExtraHits(const CardPlayContext& ctx) const {
    return base::SaturatingMultiply(CardConditions::LiberatedCount(ctx), hitsPerLiberated);
}

void BlockPerNotLiberatedPartCardData::VisitFields(engine::FieldVisitor& visit) {
    BlockingCardData::VisitFields(visit);
    visit("perPart", perPart);
    visit("upgradedPerPart", upgradedPerPart);
}

int BlockPerNotLiberatedPartCardData::ResolveValue(int, const CardPlayContext& ctx) const {
    // The base value passed in is ignored, as `BlockFor` picks by upgrade state. Block 7 and four
    // unliberated parts at 1 each go into resolving as 11.
    return ResolveBlockIfAny(ctx, base::SaturatingAdd(BlockFor(ctx.IsUpgraded()), ForParts(ctx)));
}

int BlockPerNotLiberatedPartCardData::ForParts(const CardPlayContext& ctx) const {
    return base::SaturatingMultiply(CyberPartInfo::NotLiberatedCount(ctx.CasterBuffs()), PerPartFor(ctx.IsUpgraded()));
}

}  // namespace rules
