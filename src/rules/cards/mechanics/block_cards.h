/*
 * Defines the cards whose main number is block: a base that resolves and hands out the block, and
 * final cards that add at most one further effect each. A card's constructor sets its defaults
 * through `Traits`, and the visited fields can then replace them. During a play the helpers read
 * the resolved value from the context, not from the `block` field, so `ResolveValue` has to have
 * run before `Play`.
 */
#pragma once

#include "rules/cards/card_conditions.h"
#include "rules/cards/card_data.h"

namespace rules {

class BuffData;

/// The base of the cards whose main number is block.
class BlockingCardData : public CardData {
public:
    // No initializer here, because the constructor fills both numbers from `Traits` and each card
    // has its own default.
    int block;
    int upgradedBlock;

    void VisitFields(engine::FieldVisitor& visit) override;

    int Block() const { return block; }
    // A `block` of 5 with `upgradedBlock` at -1 gives 5 in both states; with `upgradedBlock` at 0
    // the upgraded card blocks for 0.
    int BlockFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedBlock, block); }
    int BaseValue() const override { return Block(); }
    int UpgradedBaseValue() const override { return BlockFor(true); }
    int ResolveValue(int baseValue, const CardPlayContext& ctx) const override;

protected:
    // Lets a derived constructor name only what differs, as in `{.block = 5}`; the rest keeps the
    // values given here.
    struct Traits {
        int block = 0;
        int upgradedBlock = SameAsBase;
        /// Whether a block of 0 still earns the caster's block bonus.
        bool bonusOnZero = false;
    };

    explicit BlockingCardData(Traits traits)
        : block(traits.block), upgradedBlock(traits.upgradedBlock), _bonusOnZero(traits.bonusOnZero) {}

    // These give the play's resolved value.
    static void ShieldCaster(const CardPlayContext& ctx);
    // Each target gets the full value, not a share of it.
    static void ShieldTargets(const CardPlayContext& ctx);

private:
    // Not among the visited fields, so it is fixed by the card's class and cannot be set in an
    // asset.
    bool _bonusOnZero;
};

// Plain block. It shields the play's targets where the other cards here shield the caster, so the
// targeting decides who gains it.
class BlockCardData final : public BlockingCardData {
public:
    BlockCardData() : BlockingCardData({.block = 5}) {}

    void Play(const CardPlayContext& ctx) const override { ShieldTargets(ctx); }
};

/// Blocks, then draws.
class BlockDrawCardData final : public BlockingCardData {
public:
    int draw = 1;
    int upgradedDraw = SameAsBase;

    BlockDrawCardData() : BlockingCardData({.block = 8, .bonusOnZero = true}) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int DrawFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedDraw, draw); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override { return {.Draw = DrawFor(upgraded)}; }
    void Play(const CardPlayContext& ctx) const override;
};

/// Blocks, then gains energy.
class BlockEnergyCardData final : public BlockingCardData {
public:
    // Has no upgraded counterpart: an upgrade leaves the energy as it is.
    int energy = 1;

    BlockEnergyCardData() : BlockingCardData({.block = 5, .bonusOnZero = true}) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int Energy() const { return energy; }
    CardPhraseValues PrintedPhrases(bool) const override { return {.Energy = Energy()}; }
    void Play(const CardPlayContext& ctx) const override;
};

/// Blocks, then exhausts the chosen hand card.
class BlockExhaustHandCardCardData final : public BlockingCardData {
public:
    BlockExhaustHandCardCardData() : BlockingCardData({.block = 7, .bonusOnZero = true}) {}

    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    // Any card that is set will do, whatever its kind or cost.
    bool CanSelectHandCard(const CardPlayContext&, const CardPtr& card) const override { return card != nullptr; }
    void Play(const CardPlayContext& ctx) const override;
};

/// Blocks now and, if the condition holds, again next turn.
class BlockWithDelayedBlockCardData final : public BlockingCardData, public WithCondition {
public:
    // While this is null only the immediate block remains, as there is no buff to apply.
    const BuffData* delayedBlockBuff = nullptr;
    int delayedBlock = 5;
    int upgradedDelayedBlock = SameAsBase;

    // `bonusOnZero` stays false, unlike on the draw, energy and exhaust cards, so a printed block
    // of 0 earns no bonus.
    BlockWithDelayedBlockCardData()
        : BlockingCardData({.block = 8}), WithCondition(CardCondition::PartLiberated, CyberPart::皮肤) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int DelayedBlockFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedDelayedBlock, delayedBlock); }
    // Reported whether or not the condition holds; `ConditionHolds` answers that separately.
    CardPhraseValues PrintedPhrases(bool upgraded) const override {
        return {.DelayedBlock = DelayedBlockFor(upgraded)};
    }
    bool ConditionHolds(const CardPlayContext& ctx) const override { return ConditionMet(ctx); }
    void Play(const CardPlayContext& ctx) const override;
};

}  // namespace rules
