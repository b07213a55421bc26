/*
 * Puts the caster's parts through assembly, liberation and overheat, and explains why a card
 * cannot do so. Asset tables indexed by part say which buff to grant; a null entry means the part
 * is not wired. The refusal checks work both before a part is chosen, when they look over all
 * parts, and after, when only the chosen one counts. Play does not rely on that earlier check,
 * since the buffs may have changed in between; in the two cards that only assemble or liberate a
 * chosen part, a failed grant is logged and the card is still spent.
 */
#include "rules/cards/mechanics/cyber_cards.h"

#include <algorithm>

#include "base/log.h"
#include "base/scope.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "rules/cards/card_play_context.h"
#include "rules/cards/mechanics/part_refusals.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/cyber/pick_part.h"

namespace rules {

namespace {

using part_refusals::WiringHint;

// Clauses of a refusal: the per-part one follows the part's name, and both wiring ones are
// followed by the wiring hint.
struct GrantWording {
    const char* notWiredForPart;
    const char* notWiredAtAll;
    /// For when the buffs refuse without saying why.
    const char* nothingToDo;
};

constexpr GrantWording AssemblyWording{"没有配装配资产", "这张牌一个部位的装配资产都没接上",
                                       part_refusals::NothingToAssemble};
constexpr GrantWording LiberationWording{"没有配解放资产", "这张牌一个部位的解放资产都没接上",
                                         part_refusals::NothingToLiberate};

/// Why the chosen part would not take its buff or, before the choice, why no part would; empty when one would.
template <class Asset>
std::string WhyNotGrantable(const CardPlayContext& ctx, const PerPart<Asset>& byPart, int stacks,
                            const GrantWording& wording) {
    std::vector<const BuffData*> candidates;
    for (CyberPart part : CyberPartInfo::All) {
        const BuffData* buff = EntryFor(byPart, part);
        // Without a choice every wired part is a candidate; with one, at most that part is left.
        if (buff && (!ctx.HasPart() || part == ctx.Part())) candidates.push_back(buff);
    }
    if (candidates.empty()) {
        // An empty list means a wiring gap, not a game state, so the buffs are not asked.
        if (!ctx.HasPart()) return base::Format("{0}{1}。", wording.notWiredAtAll, WiringHint);
        return base::Format("「{0}」{1}{2}。", CyberPartInfo::NameOf(ctx.Part()), wording.notWiredForPart, WiringHint);
    }

    std::string firstReason;
    for (const BuffData* buff : candidates) {
        std::string reason;
        // One willing part is enough, and reasons gathered so far from the others are dropped.
        if (ctx.CanGrantCaster(buff, stacks, reason)) return {};
        // Part order decides which reason is shown; a refusal without words does not take the
        // place of a later one that has them.
        if (firstReason.empty()) firstReason = reason;
    }
    return firstReason.empty() ? wording.nothingToDo : firstReason;
}

/// Before the choice, when no wired part would be liberated but some are assembled: why those are not. A part that was
/// never assembled is not what stands in the way then. Empty when none is assembled.
std::string WhyNoAssembledPartLiberates(const CardPlayContext& ctx, const Liberations& byPart, int turns) {
    const auto buffs = ctx.CasterBuffs();
    std::vector<CyberPart> assembled;
    for (CyberPart part : CyberPartInfo::All) {
        // Unwired parts are left out, as this card could not liberate them even when cool.
        if (EntryFor(byPart, part) && CyberPartInfo::HasAssembly(buffs, part)) assembled.push_back(part);
    }
    if (assembled.empty()) return {};
    // Overheat is blamed only when it affects every assembled part; if two are assembled and one
    // is cool, the buffs are asked for their reasons below.
    if (std::ranges::all_of(assembled, [&](CyberPart part) { return CyberPartInfo::HasOverheat(buffs, part); })) {
        // Turns left are given for a single part only, since several parts may have different
        // counts.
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
        // A part that would accept is passed over, as is one refused without words; if none is
        // left, the caller keeps the reason it already had.
        if (!ctx.CanGrantCaster(EntryFor(byPart, part), turns, reason) && !reason.empty()) return reason;
    }
    return {};
}

}  // namespace

void CyberAssembleCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("byPart", byPart);
}

std::string CyberAssembleCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    return WhyNotGrantable(ctx, byPart, 1, AssemblyWording);
}

bool CyberAssembleCardData::CanSelectPart(const CardPlayContext& ctx, CyberPart part) const {
    return ctx.CanGrantCaster(EntryFor(byPart, part), 1);
}

void CyberAssembleCardData::Play(const CardPlayContext& ctx) const {
    const BuffData* assembly = ctx.HasPart() ? EntryFor(byPart, ctx.Part()) : nullptr;
    // No choice or no asset ends quietly; the warning below is reached only when a wired part's
    // grant is refused.
    if (!assembly || ctx.GrantCaster(assembly, 1)) return;
    base::LogWarning("[卡牌] 「义体装配」没能装上{0}（状态在出牌途中被改过？）—— 这张牌仍然被消耗了。",
                     CyberPartInfo::NameOf(ctx.Part()));
}

void CyberLiberateCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("byPart", byPart);
    visit("liberationTurns", liberationTurns);
}

std::string CyberLiberateCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    std::string reason = WhyNotGrantable(ctx, byPart, liberationTurns, LiberationWording);
    // The general reason may come from a part that was never assembled, so before the choice one
    // about assembled parts is preferred.
    if (reason.empty() || ctx.HasPart()) return reason;
    std::string assembled = WhyNoAssembledPartLiberates(ctx, byPart, liberationTurns);
    return assembled.empty() ? reason : assembled;
}

bool CyberLiberateCardData::CanSelectPart(const CardPlayContext& ctx, CyberPart part) const {
    return CardPartLiberation::CanSelect(ctx, byPart, liberationTurns, part);
}

void CyberLiberateCardData::Play(const CardPlayContext& ctx) const {
    // True also covers having no chosen part, so the warning can name the part without a check.
    if (CardPartLiberation::ApplyChosen(ctx, byPart, liberationTurns)) return;
    base::LogWarning("[卡牌] 「义体解放」没能挂上{0}的解放（状态在出牌途中被改过？）—— 这张牌仍然被消耗了。",
                     CyberPartInfo::NameOf(ctx.Part()));
}

void WormSpreadCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("liberationByPart", liberationByPart);
    visit("liberationTurns", liberationTurns);
}

std::string WormSpreadCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    if (ctx.HasPart()) {
        return CanHandle(ctx, ctx.Part()) ? "" : CyberPartInfo::NameOf(ctx.Part()) + "现在既不能解放，也没有过热可攒。";
    }
    const bool any = std::ranges::any_of(CyberPartInfo::All, [&](CyberPart part) { return CanHandle(ctx, part); });
    return any ? "" : "没有任何可以处理的义体部位（先用「义体装配」给一个部位装上义体）。";
}

void WormSpreadCardData::Play(const CardPlayContext& ctx) const {
    if (!ctx.HasPart()) return;
    const auto buffs = ctx.CasterBuffs();
    // Read first, because clearing the overheat takes its remaining turns away.
    const int turnsLeft = CyberPartInfo::OverheatTurnsLeft(buffs, ctx.Part());
    if (CyberPartInfo::ClearOverheat(buffs, ctx.Part())) {
        // With 2 turns left, the part cools now and 2 are held for its next overheat.
        buffs->StorePendingOverheat(ctx.Part(), turnsLeft);
    } else {
        CardPartLiberation::ApplyChosen(ctx, liberationByPart, liberationTurns);
    }
}

bool WormSpreadCardData::CanHandle(const CardPlayContext& ctx, CyberPart part) const {
    // Either route is enough, matching the two branches of Play.
    return CyberPartInfo::HasOverheat(ctx.CasterBuffs(), part) ||
           CardPartLiberation::CanSelect(ctx, liberationByPart, liberationTurns, part);
}

void ForceTeamBuildingCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("liberationByPart", liberationByPart);
    visit("liberationTurns", liberationTurns);
    visit("nextOverheatByPart", nextOverheatByPart);
}

void ForceTeamBuildingCardData::Play(const CardPlayContext& ctx) const {
    // Keeps the missing-mark warning to one per play, however many parts lack the mark.
    bool warned = false;
    for (CyberPart part : CyberPartInfo::All) {
        // The mark is given only after a liberation succeeded, so skipped parts are not marked.
        if (!CardPartLiberation::TryLiberate(ctx, liberationByPart, liberationTurns, part)) continue;
        if (const BuffData* mark = EntryFor(nextOverheatByPart, part)) {
            ctx.GrantCaster(mark, 1);
        } else if (base::FirstTime(warned)) {
            base::LogWarning(
                "[卡牌] 「强制团建」没有接上「下次过热只 1 回合」的标记资产{0}—— 这次解放之后的过热仍会用解放资产上配的回合数。",
                WiringHint);
        }
    }
}

void BlockClearOverheatCardData::VisitFields(engine::FieldVisitor& visit) {
    BlockingCardData::VisitFields(visit);
    visit("clearAll", clearAll);
}

void BlockClearOverheatCardData::Play(const CardPlayContext& ctx) const {
    ShieldCaster(ctx);
    const auto buffs = ctx.CasterBuffs();
    // Collected before any clearing, so the loop works on a fixed list.
    const std::vector<CyberPart> overheated = CyberPartInfo::CollectOverheated(buffs);
    if (clearAll) {
        for (CyberPart part : overheated) CyberPartInfo::ClearOverheat(buffs, part);
    } else if (const std::optional<CyberPart> part = PickPart(run::RandomPurpose::Combat, overheated)) {
        CyberPartInfo::ClearOverheat(buffs, *part);
    }
}

}  // namespace rules
