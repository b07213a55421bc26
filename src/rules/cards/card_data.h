#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "rules/cards/card_phrase_values.h"
#include "rules/cards/card_types.h"

namespace engine {
class Sprite;
}

namespace rules {

/// What one card is; every copy of it in a deck shares this. Each mechanic is a subclass. A definition holds no state
/// and never knows whether a copy is upgraded: the `CardInstance` or the context says so.
class CardData : public engine::Asset {
public:
    /// Stored in saves; when blank, the asset's name serves.
    std::string id;
    std::string displayName;
    /// Written with the unupgraded numbers, which `CardDisplayResolver` rewrites; when blank, a text is generated.
    std::string description;
    const engine::Sprite* icon = nullptr;
    int cost = 1;
    CardKind kind = CardKind::Attack;
    TargetMode targeting = TargetMode::SingleEnemy;
    bool exhaust = false;
    /// The upgraded card no longer exhausts.
    bool upgradedExhaust = false;
    int upgradedCost = SameAsBase;
    CardRarity rarity = CardRarity::Common;
    std::string flavorText;
    /// Stays in the hand at the clean-up between turns.
    bool retain = false;
    bool unplayable = false;
    /// Is exhausted when that clean-up finds it in the hand; this wins over `retain`.
    bool ethereal = false;
    bool upgradedRetain = false;
    /// Starts the battle on top of the draw pile.
    bool innate = false;
    bool upgradedInnate = false;
    /// Written with the upgraded numbers; when blank, an upgraded card shows `description`.
    std::string upgradedDescription;

    void VisitFields(engine::FieldVisitor& visit) override;

    const std::string& Id() const;
    const std::string& DisplayName() const;
    const std::string& Description() const { return description; }
    /// Whether the upgraded card has a text of its own, so that its text states the upgraded numbers.
    bool HasOwnUpgradedText() const;
    /// The text that the card in that form shows, before its numbers are rewritten.
    const std::string& DescriptionFor(bool upgraded) const;
    const std::string& FlavorText() const { return flavorText; }
    const engine::Sprite* Icon() const { return icon; }
    int Cost() const { return cost; }
    int UpgradedCost() const { return upgradedCost; }
    CardKind Kind() const { return kind; }
    TargetMode Targeting() const { return targeting; }
    CardRarity Rarity() const { return rarity; }
    bool Exhaust() const { return exhaust; }
    bool Retain() const { return retain; }
    bool Unplayable() const { return unplayable; }
    bool Ethereal() const { return ethereal; }
    bool UpgradedRetain() const { return upgradedRetain; }
    bool Innate() const { return innate; }
    bool UpgradedInnate() const { return upgradedInnate; }
    bool RequiresTarget() const { return TargetModeExtensions::NeedsPlayerChoice(targeting); }
    bool ExhaustWhen(bool upgraded) const { return exhaust && !(upgraded && upgradedExhaust); }
    std::string ToString() const;

    // The printed numbers.

    /// The main number, damage of each hit or block; 0 for a card that has none.
    virtual int BaseValue() const { return 0; }
    virtual int UpgradedBaseValue() const { return BaseValue(); }
    virtual int HitCount() const { return 1; }
    virtual CardPhraseValues PrintedPhrases(bool /*upgraded*/) const { return {}; }

    // The numbers as they are now, in battle.

    virtual int ResolveValue(int baseValue, const CardPlayContext&) const { return baseValue; }
    /// For showing only: a play counts its own hits.
    virtual int ResolveHitCount(const CardPlayContext&) const { return HitCount(); }
    /// The card's own cost rule, before the cost marks of buffs.
    virtual int ResolveCost(int baseCost, const CardPlayContext&) const { return baseCost; }
    virtual CardPhraseValues PhrasesNow(bool upgraded, const CardPlayContext&) const {
        return PrintedPhrases(upgraded);
    }
    /// Whether `ResolveValue` now holds what the card's own condition or count adds, which its text states apart.
    virtual bool ValueHoldsBonus(const CardPlayContext&) const { return false; }
    /// Whether the condition that the card's text states in a clause of its own, "若……", holds now. Cards whose
    /// condition is asked later, as a power's at the start of a turn, answer false.
    virtual bool ConditionHolds(const CardPlayContext&) const { return false; }

    // Conditions and choices.

    /// The reason to show the player; empty when the card may be played.
    virtual std::string WhyNotPlayable(const CardPlayContext&) const { return {}; }
    virtual bool NeedsPartChoice(const CardPlayContext&) const { return true; }
    virtual bool PartChoiceOptional(const CardPlayContext&) const { return false; }
    virtual bool CanSelectPart(const CardPlayContext&, CyberPart) const { return false; }
    virtual bool DiscardChoiceOptional(const CardPlayContext&) const { return false; }
    virtual bool CanSelectDiscardCard(const CardPlayContext&, const CardPtr&) const { return false; }
    virtual bool CanSelectHandCard(const CardPlayContext&, const CardPtr&) const { return false; }

    virtual void Play(const CardPlayContext& ctx) const = 0;
};

/// A card that only takes up room in the hand.
class StatusCardData final : public CardData {
public:
    void Play(const CardPlayContext&) const override {}
};

}  // namespace rules
