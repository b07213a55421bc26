#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"
#include "rules/cyber/cyber_part.h"

namespace rules {

class BuffContainer;

/// What a card can ask about the caster's cyber parts.
BASE_ENUM(CardCondition, None, PartLiberated, LiberatedThisTurn, PartAssembled, NoLiberated, NotLiberatedThisTurn,
          AnyLiberated);

/// A condition is judged when it is asked, so a card's shown value, its cost and its play may each see another answer.
class CardConditions {
public:
    /// Without buffs, neither condition about this turn is met.
    static bool IsMet(engine::Ref<BuffContainer> buffs, CardCondition condition, CyberPart part);
    static bool IsMet(const CardPlayContext& ctx, CardCondition condition, CyberPart part);
    static std::string Describe(CardCondition condition, CyberPart part);

    static int LiberatedCount(const CardPlayContext& ctx);
    /// The refusal of a card that needs this many liberated parts; empty when the caster has them.
    static std::string WhyTooFewLiberated(const CardPlayContext& ctx, int needed);
};

/// The authored condition of a card, as a second base of the cards that have one.
class WithCondition {
public:
    CardCondition condition;
    CyberPart conditionPart;

    CardCondition Condition() const { return condition; }
    CyberPart ConditionPart() const { return conditionPart; }
    bool ConditionMet(const CardPlayContext& ctx) const {
        return CardConditions::IsMet(ctx, Condition(), ConditionPart());
    }

protected:
    WithCondition(CardCondition byDefault, CyberPart part) : condition(byDefault), conditionPart(part) {}

    void VisitCondition(engine::FieldVisitor& visit);
};

}  // namespace rules
