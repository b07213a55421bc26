#include "rules/cards/mechanics/card_part_liberation.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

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
    const CyberLiberationBuffData* liberation = ctx.HasPart() ? AssetFor(byPart, ctx.Part()) : nullptr;
    return !liberation || ctx.GrantCaster(liberation, turns);
}

std::string CardPartLiberation::WhyNoAssembledPartLiberates(const CardPlayContext& ctx, const Liberations& byPart,
                                                            int turns) {
    const auto buffs = ctx.CasterBuffs();
    std::vector<CyberPart> assembled;
    for (CyberPart part : CyberPartInfo::All) {
        if (AssetFor(byPart, part) && CyberPartInfo::HasAssembly(buffs, part)) assembled.push_back(part);
    }
    if (assembled.empty()) return {};
    if (std::ranges::all_of(assembled, [&](CyberPart part) { return CyberPartInfo::HasOverheat(buffs, part); })) {
        if (assembled.size() == 1) {
            return base::Format("没有可以解放的义体：装着的{0}正在过热中（还剩 {1} 回合）。",
                                CyberPartInfo::NameOf(assembled[0]),
                                CyberPartInfo::OverheatTurnsLeft(buffs, assembled[0]));
        }
        std::vector<std::string> names;
        for (CyberPart part : assembled) names.push_back(CyberPartInfo::NameOf(part));
        return base::Format("没有可以解放的义体：装着的{0}都正在过热中。", base::Join(names, "、"));
    }
    for (CyberPart part : assembled) {
        std::string reason;
        if (!ctx.CanGrantCaster(AssetFor(byPart, part), turns, reason) && !reason.empty()) return reason;
    }
    return {};
}

}  // namespace rules
