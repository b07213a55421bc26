/*
 * Liberates the caster's parts by granting the caster the buff that a card's table holds for the
 * part. CanSelect is the shared test behind the search over all parts and TryLiberate, while
 * ApplyChosen grants directly and reports what the context answers.
 */
#include "rules/cards/mechanics/card_part_liberation.h"

#include <algorithm>

#include "rules/cards/card_play_context.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"

namespace rules {

bool CardPartLiberation::CanSelect(const CardPlayContext& ctx, const Liberations& byPart, int turns, CyberPart part) {
    return ctx.CanGrantCaster(AssetFor(byPart, part), turns);
}

bool CardPartLiberation::CanLiberateAny(const CardPlayContext& ctx, const Liberations& byPart, int turns) {
    return std::ranges::any_of(CyberPartInfo::All, [&](CyberPart part) { return CanSelect(ctx, byPart, turns, part); });
}

bool CardPartLiberation::TryLiberate(const CardPlayContext& ctx, const Liberations& byPart, int turns, CyberPart part) {
    return CanSelect(ctx, byPart, turns, part) && ctx.GrantCaster(AssetFor(byPart, part), turns);
}

bool CardPartLiberation::ApplyChosen(const CardPlayContext& ctx, const Liberations& byPart, int turns) {
    // No chosen part and an unwired part both become null, which the return counts as success.
    const CyberLiberationBuffData* liberation = ctx.HasPart() ? AssetFor(byPart, ctx.Part()) : nullptr;
    return !liberation || ctx.GrantCaster(liberation, turns);
}

}  // namespace rules
