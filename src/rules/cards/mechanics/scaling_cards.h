#pragma once

#include "rules/cards/mechanics/attack_cards.h"
#include "rules/cards/mechanics/block_cards.h"

// The cards that count the caster's liberated parts.
namespace rules {

/// Gains energy, then draws; playable only with enough liberated parts.
class DrawEnergyIfLiberatedCardData final : public CardData {
public:
    int minLiberated = 3;
    int draw = 2;
    int upgradedDraw = SameAsBase;
    int energy = 1;

    void VisitFields(engine::FieldVisitor& visit) override;

    int DrawFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedDraw, draw); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override {
        return {.Draw = DrawFor(upgraded), .Energy = energy};
    }
    std::string WhyNotPlayable(const CardPlayContext& ctx) const override {
        return CardConditions::WhyTooFewLiberated(ctx, minLiberated);
    }
    void Play(const CardPlayContext& ctx) const override;
};

/// Each hit grows with every liberated part.
class ScalingAttackCardData final : public AttackCardData {
public:
    int perLiberated = 3;
    int upgradedPerLiberated = SameAsBase;
    /// The liberated parts it takes to play the card.
    int minLiberated = 0;

    void VisitFields(engine::FieldVisitor& visit) override;

    int PerLiberatedFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedPerLiberated, perLiberated); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override {
        return {.DamagePerUnit = PerLiberatedFor(upgraded)};
    }
    std::string WhyNotPlayable(const CardPlayContext& ctx) const override {
        return CardConditions::WhyTooFewLiberated(ctx, minLiberated);
    }
    int ScalingBonus(const CardPlayContext& ctx) const override;
};

/// Hits again for every liberated part.
class ScalingHitAttackCardData final : public AttackCardData {
public:
    int hitsPerLiberated = 1;
    /// The damage of the extra hits; when negative, they are like the others.
    int perLiberatedHitDamage = SameAsBase;

    void VisitFields(engine::FieldVisitor& visit) override;

    CardPhraseValues PrintedPhrases(bool) const override {
        return {.ExtraHitDamage = std::max(0, perLiberatedHitDamage)};
    }
    CardPhraseValues PhrasesNow(bool upgraded, const CardPlayContext& ctx) const override;
    /// Counts the extra hits only when they are as strong as the others.
    int ResolveHitCount(const CardPlayContext& ctx) const override;
    void Play(const CardPlayContext& ctx) const override;

private:
    bool ExtraHitsHaveOwnDamage() const { return perLiberatedHitDamage >= 0; }
    int ExtraHits(const CardPlayContext& ctx) const;
};

/// Blocks more for every part that is not liberated, assembled or not.
class BlockPerNotLiberatedPartCardData final : public BlockingCardData {
public:
    int perPart = 1;
    int upgradedPerPart = SameAsBase;

    BlockPerNotLiberatedPartCardData() : BlockingCardData({.block = 7}) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int PerPartFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedPerPart, perPart); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override { return {.BlockPerUnit = PerPartFor(upgraded)}; }
    int ResolveValue(int baseValue, const CardPlayContext& ctx) const override;
    bool ValueHoldsBonus(const CardPlayContext& ctx) const override { return ForParts(ctx) > 0; }
    void Play(const CardPlayContext& ctx) const override { ShieldCaster(ctx); }

private:
    int ForParts(const CardPlayContext& ctx) const;
};

}  // namespace rules
