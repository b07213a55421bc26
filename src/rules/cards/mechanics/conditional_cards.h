#pragma once

#include "rules/cards/mechanics/attack_cards.h"
#include "rules/cards/mechanics/block_cards.h"
#include "rules/cards/mechanics/optional_liberation_card.h"

// The cards that do more, or cost less, while something is true of the caster's parts.
namespace rules {

/// Hits harder while the condition holds.
class ConditionalAttackCardData final : public OptionalLiberationCard<AttackCardData> {
public:
    /// For each hit.
    int extraDamage = 7;
    int upgradedExtraDamage = SameAsBase;

    ConditionalAttackCardData() : OptionalLiberationCard(CardCondition::LiberatedThisTurn) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int ExtraDamageFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedExtraDamage, extraDamage); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override;
    CardPhraseValues PhrasesNow(bool upgraded, const CardPlayContext& ctx) const override {
        return DamageWhenMetNow(upgraded, ctx);
    }
    int ConditionalBonus(const CardPlayContext& ctx) const override;
    void Play(const CardPlayContext& ctx) const override;
};

/// Always blocks; only the offer to liberate depends on the condition.
class ConditionalBlockCardData final : public OptionalLiberationCard<BlockingCardData> {
public:
    ConditionalBlockCardData()
        : OptionalLiberationCard(CardCondition::NotLiberatedThisTurn, Traits{.block = 9, .upgradedBlock = 11}) {}

    void Play(const CardPlayContext& ctx) const override;
};

/// Draws, more while the condition holds.
class DrawConditionalCardData final : public OptionalLiberationCard<CardData> {
public:
    int draw = 1;
    int extraDraw = 1;
    /// The upgraded card draws the extra cards whatever the condition.
    bool upgradedAlwaysExtra = false;
    /// The upgraded card's whole draw, whatever the condition.
    int upgradedDraw = SameAsBase;

    DrawConditionalCardData() : OptionalLiberationCard(CardCondition::LiberatedThisTurn) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int DrawFor(bool upgraded, bool conditionMet) const;
    CardPhraseValues PrintedPhrases(bool upgraded) const override { return {.Draw = DrawFor(upgraded, false)}; }
    void Play(const CardPlayContext& ctx) const override;
};

/// Costs less while the condition holds, and never more.
class ConditionalCostAttackCardData final : public AttackCardData {
public:
    CardCondition costCondition = CardCondition::LiberatedThisTurn;
    CyberPart conditionPart = CyberPart::手部;
    int costWhenMet = 0;
    int upgradedCostWhenMet = SameAsBase;

    void VisitFields(engine::FieldVisitor& visit) override;

    int ResolveCost(int baseCost, const CardPlayContext& ctx) const override;
    bool ConditionHolds(const CardPlayContext& ctx) const override;
};

/// Hits more often while the condition holds.
class ConditionalHitAttackCardData final : public AttackCardData, public WithCondition {
public:
    int hitsWhenMet = 3;
    /// When above 0, having this many liberated parts takes the place of the condition.
    int minLiberated = 0;

    ConditionalHitAttackCardData() : WithCondition(CardCondition::PartLiberated, CyberPart::腿部) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int ResolveHitCount(const CardPlayContext& ctx) const override { return HitsNow(ctx, HitCount()); }
    bool ConditionHolds(const CardPlayContext& ctx) const override;
    void Play(const CardPlayContext& ctx) const override;

private:
    int HitsNow(const CardPlayContext& ctx, int usualHits) const;
};

/// Hits harder while one part is overheated, and may then cool that part.
class OverheatAttackCardData final : public AttackCardData {
public:
    CyberPart part = CyberPart::手部;
    /// In place of `damage`, unless that is more.
    int damageWhenOverheated = 18;
    int upgradedDamageWhenOverheated = SameAsBase;
    bool clearOverheat = true;

    void VisitFields(engine::FieldVisitor& visit) override;

    int OverheatedDamageFor(bool upgraded) const {
        return UpgradedOrBase(upgraded, upgradedDamageWhenOverheated, damageWhenOverheated);
    }
    CardPhraseValues PrintedPhrases(bool upgraded) const override {
        return {.DamageWhenMet = OverheatedDamageFor(upgraded)};
    }
    CardPhraseValues PhrasesNow(bool upgraded, const CardPlayContext& ctx) const override {
        return DamageWhenMetNow(upgraded, ctx);
    }
    int ConditionalBonus(const CardPlayContext& ctx) const override;
    bool ConditionHolds(const CardPlayContext& ctx) const override;
    void Play(const CardPlayContext& ctx) const override;
};

}  // namespace rules
