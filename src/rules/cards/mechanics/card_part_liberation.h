#pragma once

#include "rules/cards/card_types.h"
#include "rules/cyber/cyber_part.h"

namespace rules {

class CyberLiberationBuffData;

using Liberations = PerPart<CyberLiberationBuffData>;

/// Liberating the caster's parts through the liberation buffs that a card is wired with.
class CardPartLiberation {
public:
    static constexpr int DefaultTurns = 2;

    static const CyberLiberationBuffData* AssetFor(const Liberations& byPart, CyberPart part) {
        return EntryFor(byPart, part);
    }
    /// The part is wired and its liberation would be taken.
    static bool CanSelect(const CardPlayContext& ctx, const Liberations& byPart, int turns, CyberPart part);
    static bool CanLiberateAny(const CardPlayContext& ctx, const Liberations& byPart, int turns);
    /// Silently false for a part that cannot be liberated.
    static bool TryLiberate(const CardPlayContext& ctx, const Liberations& byPart, int turns, CyberPart part);
    /// False only for a refusal: having no chosen part, or an unwired one, is no failure.
    static bool ApplyChosen(const CardPlayContext& ctx, const Liberations& byPart, int turns);
};

}  // namespace rules
