/*
 * Mixes a condition and an optional liberation into a card class. The same condition gates the
 * offer, the need for a choice and the right to decline, and a derived card's Play calls
 * LiberateChosen to carry the choice out. The fields hold only card data; the choice itself is not
 * stored here but comes in with the context.
 */
#pragma once

#include <string_view>

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "rules/cards/card_conditions.h"
#include "rules/cards/mechanics/card_part_liberation.h"
#include "rules/cyber/cyber_buffs.h"

namespace rules {

/// Adds to the card class `Base` a condition and, while that holds, the offer to liberate one part of the player's
/// choice. The player may decline.
template <class Base>
class OptionalLiberationCard : public Base, public WithCondition {
public:
    bool liberationEnabled = false;
    Liberations byPart{};
    int liberationTurns = CardPartLiberation::DefaultTurns;

    void VisitFields(engine::FieldVisitor& visit) override {
        Base::VisitFields(visit);
        VisitCondition(visit);
        visit("liberationEnabled", liberationEnabled);
        visit("byPart", byPart);
        visit("liberationTurns", liberationTurns);
    }

    bool OffersLiberation(const CardPlayContext& ctx) const { return liberationEnabled && ConditionMet(ctx); }
    bool ConditionHolds(const CardPlayContext& ctx) const override { return ConditionMet(ctx); }
    bool NeedsPartChoice(const CardPlayContext& ctx) const override {
        // A choice is asked for only when some part would accept, so the card does not wait on an
        // offer that cannot be taken up.
        return OffersLiberation(ctx) && CardPartLiberation::CanLiberateAny(ctx, byPart, liberationTurns);
    }
    bool PartChoiceOptional(const CardPlayContext& ctx) const override { return OffersLiberation(ctx); }
    bool CanSelectPart(const CardPlayContext& ctx, CyberPart part) const override {
        return CardPartLiberation::CanSelect(ctx, byPart, liberationTurns, part);
    }

protected:
    template <class... BaseArguments>
    explicit OptionalLiberationCard(CardCondition byDefault, BaseArguments... arguments)
        : Base(arguments...), WithCondition(byDefault, CyberPart::手部) {}

    // Declining leaves no chosen part, which counts as success, so no warning is logged then.
    void LiberateChosen(const CardPlayContext& ctx, std::string_view warningIfRefused) const {
        if (!CardPartLiberation::ApplyChosen(ctx, byPart, liberationTurns)) base::LogWarning(warningIfRefused);
    }
};

}  // namespace rules
