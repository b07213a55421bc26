#pragma once

#include <algorithm>

#include "rules/cards/card_data.h"
#include "rules/cards/card_play_context.h"
#include "rules/cards/mechanics/card_part_liberation.h"

namespace rules {

/// Puts one buff on each of its targets.
class ApplyBuffCardData final : public CardData {
public:
    const BuffData* buff = nullptr;
    int stacks = 1;
    /// In turns; 0 is permanent.
    int duration = 0;

    void VisitFields(engine::FieldVisitor& visit) override;

    const BuffData* Buff() const { return buff; }
    int Stacks() const { return std::max(1, stacks); }
    int Duration() const { return duration; }
    /// The first refusal of the buff by a recipient.
    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    void Play(const CardPlayContext& ctx) const override;

private:
    CardPlayContext::Unit RecipientFor(const CardPlayContext& ctx, CardPlayContext::Unit target) const;
};

/// Gives the caster a buff for the rest of the battle.
class AbilityCardData final : public CardData {
public:
    const BuffData* abilityBuff = nullptr;
    int stacks = 1;
    int upgradedStacks = SameAsBase;
    /// Liberates every part that can be, before the ability is there to react to it.
    bool liberateAllOnPlay = false;
    Liberations liberationByPart{};
    int liberationTurns = CardPartLiberation::DefaultTurns;

    void VisitFields(engine::FieldVisitor& visit) override;

    const BuffData* AbilityBuff() const { return abilityBuff; }
    bool LiberateAllOnPlay() const { return liberateAllOnPlay; }
    int LiberationTurns() const { return liberationTurns; }
    int StacksFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedStacks, stacks); }
    const CyberLiberationBuffData* LiberationFor(CyberPart part) const { return EntryFor(liberationByPart, part); }
    CardPhraseValues PrintedPhrases(bool upgraded) const override;
    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    void Play(const CardPlayContext& ctx) const override;
};

}  // namespace rules
