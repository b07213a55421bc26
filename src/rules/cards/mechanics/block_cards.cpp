/*
 * Resolves the block of block cards and carries out what follows it. `ResolveValue` puts the
 * printed number through the block formula, and the shield helpers give out the context's value
 * without running the formula again. Cards with a second effect shield the caster first, so the
 * block is kept even if the later step does nothing.
 */
#include "rules/cards/mechanics/block_cards.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_data.h"
#include "rules/buffs/damage_calculator.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_play_context.h"
#include "rules/cards/mechanics/card_steps.h"

namespace rules {

void BlockingCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("block", block);
    visit("upgradedBlock", upgradedBlock);
}

// The argument is ignored in favour of the card's own number for the upgrade state. With
// `_bonusOnZero` even a printed 0 goes through the formula and can pick up the caster's bonus.
int BlockingCardData::ResolveValue(int, const CardPlayContext& ctx) const {
    const int printed = BlockFor(ctx.IsUpgraded());
    return _bonusOnZero ? DamageCalculator::ResolveBlock(printed, ctx.CasterBuffs()) : ResolveBlockIfAny(ctx, printed);
}

void BlockingCardData::ShieldCaster(const CardPlayContext& ctx) {
    ctx.AddShieldTo(ctx.Caster(), ctx.Value());
}

void BlockingCardData::ShieldTargets(const CardPlayContext& ctx) {
    for (const auto& target : ctx.Targets()) ctx.AddShieldTo(target, ctx.Value());
}

void BlockDrawCardData::VisitFields(engine::FieldVisitor& visit) {
    BlockingCardData::VisitFields(visit);
    visit("draw", draw);
    visit("upgradedDraw", upgradedDraw);
}

void BlockDrawCardData::Play(const CardPlayContext& ctx) const {
    ShieldCaster(ctx);
    ctx.DrawCards(DrawFor(ctx.IsUpgraded()));
}

void BlockEnergyCardData::VisitFields(engine::FieldVisitor& visit) {
    BlockingCardData::VisitFields(visit);
    visit("energy", energy);
}

void BlockEnergyCardData::Play(const CardPlayContext& ctx) const {
    ShieldCaster(ctx);
    GainEnergyIfAny(ctx, Energy());
}

std::string BlockExhaustHandCardCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    return WhyNoHandCard(ctx, targeting);
}

void BlockExhaustHandCardCardData::Play(const CardPlayContext& ctx) const {
    ShieldCaster(ctx);
    // Having no chosen card is passed over silently; the warning is for a chosen card that could
    // not be exhausted.
    if (ctx.HasHandCard() && !ctx.ExhaustHandCard(ctx.HandCard())) {
        base::LogWarning(
            "[卡牌] 要消耗的那张手牌没能消耗掉：「{0}」（可能已经不在手里了）—— 格挡已经拿到，这张牌仍然被消耗。",
            ctx.HandCard()->DisplayNameWithUpgrade());
    }
}

void BlockWithDelayedBlockCardData::VisitFields(engine::FieldVisitor& visit) {
    BlockingCardData::VisitFields(visit);
    VisitCondition(visit);
    visit("delayedBlockBuff", delayedBlockBuff);
    visit("delayedBlock", delayedBlock);
    visit("upgradedDelayedBlock", upgradedDelayedBlock);
}

void BlockWithDelayedBlockCardData::Play(const CardPlayContext& ctx) const {
    ShieldCaster(ctx);
    const int stacks = DelayedBlockFor(ctx.IsUpgraded());
    // The stacks carry the amount of block and the buff lasts 1 turn. An `upgradedDelayedBlock` of
    // 0 replaces the base amount, so the upgraded card then applies no buff at all.
    if (stacks > 0 && ConditionMet(ctx)) ctx.ApplyBuffTo(ctx.Caster(), delayedBlockBuff, stacks, 1);
}

}  // namespace rules
