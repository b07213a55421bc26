#pragma once

#include <string_view>
#include <vector>

#include "rules/cards/mechanics/block_cards.h"
#include "rules/cards/mechanics/card_part_liberation.h"

namespace rules {

class CyberAssemblyBuffData;
class CyberOverheatBuffData;

/// `OverheatLiberated` cuts a liberation short and overheats the part at once.
BASE_ENUM(CyberPartOp, Liberate, Assemble, Overheat, ClearOverheat, ReduceOverheat, OverheatLiberated);

/// Which of the operable parts an operation reaches.
BASE_ENUM(CyberPartScope, Chosen, Random, All);

/// The general card for parts: gives block, energy and cards, then does one operation to one part or to all.
class PartOpCardData final : public BlockingCardData {
public:
    CyberPartOp op = CyberPartOp::Liberate;
    CyberPartScope scope = CyberPartScope::Chosen;
    /// Of the liberation or the overheat.
    int turns = CardPartLiberation::DefaultTurns;
    int reduceTurns = 1;
    int energy = 0;
    int upgradedEnergy = SameAsBase;
    /// Lets the card be played for its block, energy and cards alone.
    bool partOptional = false;
    /// While this is not met, no part is operable.
    CardCondition gateCondition = CardCondition::None;
    CyberPart gatePart = CyberPart::腿部;
    int draw = 0;
    int upgradedDraw = SameAsBase;
    Liberations liberationByPart{};
    PerPart<CyberAssemblyBuffData> assemblyByPart{};
    PerPart<CyberOverheatBuffData> overheatByPart{};

    PartOpCardData() : BlockingCardData({.block = 0}) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    int EnergyFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedEnergy, energy); }
    int DrawFor(bool upgraded) const { return UpgradedOrBase(upgraded, upgradedDraw, draw); }
    const CyberLiberationBuffData* LiberationFor(CyberPart part) const { return EntryFor(liberationByPart, part); }
    const CyberAssemblyBuffData* AssemblyFor(CyberPart part) const { return EntryFor(assemblyByPart, part); }
    const CyberOverheatBuffData* OverheatFor(CyberPart part) const { return EntryFor(overheatByPart, part); }

    CardPhraseValues PrintedPhrases(bool upgraded) const override;
    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    bool NeedsPartChoice(const CardPlayContext&) const override { return scope == CyberPartScope::Chosen; }
    bool PartChoiceOptional(const CardPlayContext&) const override { return partOptional; }
    bool CanSelectPart(const CardPlayContext& ctx, CyberPart part) const override;
    void Play(const CardPlayContext& ctx) const override;

    bool GateMet(const CardPlayContext& ctx) const { return CardConditions::IsMet(ctx, gateCondition, gatePart); }
    bool CanOperate(const CardPlayContext& ctx, CyberPart part) const;
    std::vector<CyberPart> CollectOperable(const CardPlayContext& ctx) const;
    /// In the list that the operation uses.
    int CountWiredParts() const;
    std::string ExplainNone() const;
    /// Does not ask `CanOperate` again; a refused buff is a warning.
    void Apply(const CardPlayContext& ctx, CyberPart part) const;

private:
    std::optional<CyberPart> OnePart(const CardPlayContext& ctx) const;
};

}  // namespace rules
