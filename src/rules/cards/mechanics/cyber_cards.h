#pragma once

#include "rules/cards/mechanics/block_cards.h"
#include "rules/cards/mechanics/card_part_liberation.h"

// The cards that do one particular thing to the caster's parts.
namespace rules {

class CyberAssemblyBuffData;
class NextOverheatOneTurnBuffData;

/// Assembles the chosen part.
class CyberAssembleCardData final : public CardData {
public:
    PerPart<CyberAssemblyBuffData> byPart{};

    void VisitFields(engine::FieldVisitor& visit) override;

    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    bool CanSelectPart(const CardPlayContext& ctx, CyberPart part) const override;
    void Play(const CardPlayContext& ctx) const override;
};

/// Liberates the chosen part.
class CyberLiberateCardData final : public CardData {
public:
    Liberations byPart{};
    int liberationTurns = CardPartLiberation::DefaultTurns;

    void VisitFields(engine::FieldVisitor& visit) override;

    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    bool CanSelectPart(const CardPlayContext& ctx, CyberPart part) const override;
    void Play(const CardPlayContext& ctx) const override;
};

/// Liberates the chosen part or, if that is overheated, cools it now and adds the turns left to its next overheat.
class WormSpreadCardData final : public CardData {
public:
    Liberations liberationByPart{};
    int liberationTurns = CardPartLiberation::DefaultTurns;

    void VisitFields(engine::FieldVisitor& visit) override;

    std::string WhyNotPlayable(const CardPlayContext& ctx) const override;
    bool CanSelectPart(const CardPlayContext& ctx, CyberPart part) const override { return CanHandle(ctx, part); }
    void Play(const CardPlayContext& ctx) const override;

private:
    bool CanHandle(const CardPlayContext& ctx, CyberPart part) const;
};

/// Liberates every part that can be, and marks each to overheat for a single turn afterwards.
class ForceTeamBuildingCardData final : public CardData {
public:
    Liberations liberationByPart{};
    int liberationTurns = CardPartLiberation::DefaultTurns;
    PerPart<NextOverheatOneTurnBuffData> nextOverheatByPart{};

    void VisitFields(engine::FieldVisitor& visit) override;

    void Play(const CardPlayContext& ctx) const override;
};

/// Blocks, then cools one random overheated part, or all of them.
class BlockClearOverheatCardData final : public BlockingCardData {
public:
    bool clearAll = false;

    BlockClearOverheatCardData() : BlockingCardData({.block = 8}) {}
    void VisitFields(engine::FieldVisitor& visit) override;

    void Play(const CardPlayContext& ctx) const override;
};

}  // namespace rules
