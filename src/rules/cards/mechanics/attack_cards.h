#pragma once

#include <algorithm>

#include "rules/cards/card_conditions.h"
#include "rules/cards/card_data.h"
#include "rules/cards/card_play_context.h"

namespace rules {

/// Deals damage to its targets. Every other attack extends it, most by adding a bonus to each hit.
class AttackCardData : public CardData {
public:
    /// Of each hit.
    int damage = 6;
    int upgradedDamage = SameAsBase;
    int hitCount = 1;

    void VisitFields(engine::FieldVisitor& visit) override;

    int Damage() const { return damage; }
    int UpgradedDamage() const { return DamageFor(true); }
    int DamageFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedDamage, damage); }
    int BaseValue() const override { return Damage(); }
    int UpgradedBaseValue() const override { return UpgradedDamage(); }
    int HitCount() const override { return std::max(1, hitCount); }
    /// Against the primary target; an attack on all enemies shows its damage without any defender.
    int ResolveValue(int baseValue, const CardPlayContext& ctx) const override;
    void Play(const CardPlayContext& ctx) const override;

    // Added to each hit before the damage formula.
    virtual int ConditionalBonus(const CardPlayContext&) const { return 0; }
    virtual int ScalingBonus(const CardPlayContext&) const { return 0; }
    bool ValueHoldsBonus(const CardPlayContext& ctx) const override {
        return ConditionalBonus(ctx) > 0 || ScalingBonus(ctx) > 0;
    }

protected:
    /// The unit whose buffs count for the numbers shown.
    CardPlayContext::Unit ShownDefender(const CardPlayContext& ctx) const;
    /// The damage formula between the caster and the target, which may be missing.
    static int ResolveDamageForTarget(int basePerHit, const CardPlayContext& ctx, CardPlayContext::Unit target);
    /// The printed damage for a condition that is met, as it would land now.
    CardPhraseValues DamageWhenMetNow(bool upgraded, const CardPlayContext& ctx) const;
    /// For the attacks that count their own hits. These reach one enemy only, and the relics hear of each singly.
    static void DealSingleHits(const CardPlayContext& ctx, int perHit, int hits);

private:
    int DamageWithBonuses(const CardPlayContext& ctx) const;
};

/// Attacks, then gains block if the condition holds. The card shows its block either way.
class AttackBlockConditionalCardData final : public AttackCardData, public WithCondition {
public:
    int block = 6;
    int upgradedBlock = SameAsBase;

    AttackBlockConditionalCardData() : WithCondition(CardCondition::PartLiberated, CyberPart::腿部) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int BlockFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedBlock, block); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override { return {.Block = BlockFor(upgraded)}; }
    CardPhraseValues PhrasesNow(bool upgraded, const CardPlayContext& ctx) const override;
    bool ConditionHolds(const CardPlayContext& ctx) const override { return ConditionMet(ctx); }
    void Play(const CardPlayContext& ctx) const override;
};

/// Attacks, then puts a debuff on one enemy, for longer if the condition holds.
class AttackDebuffCardData final : public AttackCardData, public WithCondition {
public:
    const BuffData* debuff = nullptr;
    int turns = 1;
    int boostedTurns = 2;
    int upgradedBonusTurns = 1;

    AttackDebuffCardData() : WithCondition(CardCondition::PartLiberated, CyberPart::眼部) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    const BuffData* Debuff() const { return debuff; }
    int TurnsFor(bool upgraded, bool conditionMet) const;
    bool ConditionHolds(const CardPlayContext& ctx) const override { return ConditionMet(ctx); }
    void Play(const CardPlayContext& ctx) const override;
};

/// Attacks, then draws.
class AttackDrawCardData final : public AttackCardData {
public:
    int draw = 1;
    int upgradedDraw = SameAsBase;

    void VisitFields(engine::FieldVisitor& visit) override;

    int DrawFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedDraw, draw); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override { return {.Draw = DrawFor(upgraded)}; }
    void Play(const CardPlayContext& ctx) const override;
};

}  // namespace rules
