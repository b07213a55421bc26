#pragma once

#include "rules/cards/card_conditions.h"
#include "rules/cards/card_data.h"

namespace rules {

/// Gains energy, more if the condition holds. Whether it exhausts is up to the asset's flag, as for any card.
class ExhaustEnergyCardData final : public CardData, public WithCondition {
public:
    int energy = 1;
    int extraEnergy = 1;

    ExhaustEnergyCardData() : WithCondition(CardCondition::PartLiberated, CyberPart::心脏) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int Energy() const { return energy; }
    int ExtraEnergy() const { return extraEnergy; }
    int EnergyWhen(bool conditionMet) const;
    bool ConditionHolds(const CardPlayContext& ctx) const override { return ConditionMet(ctx); }
    void Play(const CardPlayContext& ctx) const override;
};

/// Exhausts the chosen hand card and gains its printed cost as energy.
class HandCardEnergyCardData final : public CardData {
public:
    int extraEnergy = 0;
    int drawAfter = 0;
    int upgradedDrawAfter = SameAsBase;

    void VisitFields(engine::FieldVisitor& visit) override;

    int ExtraEnergy() const { return extraEnergy; }
    int DrawAfterFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedDrawAfter, drawAfter); }
    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    bool CanSelectHandCard(const CardPlayContext&, const CardPtr& card) const override { return card != nullptr; }
    void Play(const CardPlayContext& ctx) const override;
};

/// Takes `count` random cards back from the discard pile, or the one card that the player chose.
class RetrieveCardCardData final : public CardData {
public:
    int count = 1;
    /// Lets the player choose even when the card is not upgraded.
    bool chooseCard = false;

    void VisitFields(engine::FieldVisitor& visit) override;

    int Count() const { return count; }
    bool ChooseCard() const { return chooseCard; }
    bool Chooses(bool upgraded) const { return upgraded || ChooseCard(); }
    bool DiscardChoiceOptional(const CardPlayContext&) const override { return true; }
    bool CanSelectDiscardCard(const CardPlayContext& ctx, const CardPtr& card) const override;
    void Play(const CardPlayContext& ctx) const override;
};

}  // namespace rules
