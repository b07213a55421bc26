#pragma once

#include <string>

#include "rules/cards/card_types.h"

// Steps that cards of several families share.
namespace rules {

/// The caster's block formula, except that buffs cannot raise a block of 0.
int ResolveBlockIfAny(const CardPlayContext& ctx, int block);

void GainEnergyIfAny(const CardPlayContext& ctx, int energy);

/// The refusal of a card that exhausts a hand card; empty once one is chosen, and when the card asks for none.
std::string WhyNoHandCard(const CardPlayContext& ctx, TargetMode targeting);

}  // namespace rules
