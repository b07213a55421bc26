#pragma once

#include <string>

#include "rules/cards/card_types.h"

namespace rules {

/// A card's cost, kind and target mode as a value, perhaps with the cost overridden.
struct CardDefinition {
    explicit CardDefinition(const CardData* card);
    CardDefinition(const CardData* card, int overridingCost);

    const CardData* Card = nullptr;
    int Cost = 0;
    CardKind Kind = CardKind::Skill;
    TargetMode Targeting = TargetMode::None;

    bool IsValid() const { return Card != nullptr; }
    bool RequiresTarget() const { return TargetModeExtensions::NeedsPlayerChoice(Targeting); }
    std::string Id() const;
    std::string DisplayName() const;
    std::string ToString() const;
};

}  // namespace rules
