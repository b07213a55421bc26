/*
 * Runs one configurable operation on the caster's parts, alongside block, energy and draw. The op
 * field picks what is done and scope picks where: all parts that can be operated on, a random one
 * of them, or the chosen one. CanOperate is the common test behind the refusal, the part selection
 * and the collected list, and Apply carries the op out, so the two switches must stay in step when
 * an op is added.
 */
#include "rules/cards/mechanics/part_op_card.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "rules/cards/card_play_context.h"
#include "rules/cards/mechanics/card_steps.h"
#include "rules/cards/mechanics/part_refusals.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/cyber/pick_part.h"

namespace rules {

namespace {

template <class Asset>
int CountWired(const PerPart<Asset>& entries) {
    // With two entries null, the result is the part count minus two.
    return CyberPartCount - static_cast<int>(std::ranges::count(entries, nullptr));
}

void LogFailed(std::string_view what, CyberPart part) {
    base::LogWarning("[卡牌] 义体操作「{0}」没能作用于{1}（状态在出牌途中被改过？）—— 这张牌仍然被消耗了。", what,
                     CyberPartInfo::NameOf(part));
}

}  // namespace

void PartOpCardData::VisitFields(engine::FieldVisitor& visit) {
    BlockingCardData::VisitFields(visit);
    visit("op", op);
    visit("scope", scope);
    visit("turns", turns);
    visit("reduceTurns", reduceTurns);
    visit("energy", energy);
    visit("upgradedEnergy", upgradedEnergy);
    visit("partOptional", partOptional);
    visit("gateCondition", gateCondition);
    visit("gatePart", gatePart);
    visit("draw", draw);
    visit("upgradedDraw", upgradedDraw);
    visit("liberationByPart", liberationByPart);
    visit("assemblyByPart", assemblyByPart);
    visit("overheatByPart", overheatByPart);
}

CardPhraseValues PartOpCardData::PrintedPhrases(bool upgraded) const {
    return {.Draw = DrawFor(upgraded), .Energy = EnergyFor(upgraded)};
}

std::string PartOpCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    // An optional part never blocks the card: block, energy and draw still come through when no
    // part can be operated on.
    if (partOptional) return {};
    // Before a choice, one operable part is enough.
    if (!ctx.HasPart()) return CollectOperable(ctx).empty() ? ExplainNone() : "";
    if (CanOperate(ctx, ctx.Part())) return {};
    const bool cools = op == CyberPartOp::ClearOverheat || op == CyberPartOp::ReduceOverheat;
    return CyberPartInfo::NameOf(ctx.Part()) + (cools ? "现在没有在过热。" : "现在不能被这样操作（前置条件不满足）。");
}

bool PartOpCardData::CanSelectPart(const CardPlayContext& ctx, CyberPart part) const {
    return scope == CyberPartScope::Chosen && CanOperate(ctx, part);
}

void PartOpCardData::Play(const CardPlayContext& ctx) const {
    // Block, energy and draw come before the gate, so a closed gate withholds only the part
    // operation.
    ctx.AddShieldTo(ctx.Caster(), ResolveBlockIfAny(ctx, BlockFor(ctx.IsUpgraded())));
    GainEnergyIfAny(ctx, EnergyFor(ctx.IsUpgraded()));
    ctx.DrawCards(DrawFor(ctx.IsUpgraded()));
    if (!GateMet(ctx)) return;

    if (scope == CyberPartScope::All) {
        // The list is complete before the first Apply, so changing one part cannot add or drop
        // another.
        for (CyberPart part : CollectOperable(ctx)) Apply(ctx, part);
    } else if (const std::optional<CyberPart> part = OnePart(ctx)) {
        Apply(ctx, *part);
    }
}

bool PartOpCardData::CanOperate(const CardPlayContext& ctx, CyberPart part) const {
    // A closed gate makes every part inoperable, which also empties the collected list.
    if (!GateMet(ctx)) return false;
    const auto buffs = ctx.CasterBuffs();
    switch (op) {
        case CyberPartOp::Liberate: return ctx.CanGrantCaster(LiberationFor(part), turns);
        case CyberPartOp::Assemble: return ctx.CanGrantCaster(AssemblyFor(part), 1);
        case CyberPartOp::Overheat:
            // An overheat already running is ruled out here, even if the buffs would accept
            // another.
            return ctx.CanGrantCaster(OverheatFor(part), turns) && !CyberPartInfo::HasOverheat(buffs, part);
        case CyberPartOp::ClearOverheat: return CyberPartInfo::HasOverheat(buffs, part);
        case CyberPartOp::ReduceOverheat: return CyberPartInfo::OverheatTurnsLeft(buffs, part) > 0;
        case CyberPartOp::OverheatLiberated: return CyberPartInfo::HasLiberation(buffs, part);
    }
    return false;
}

std::vector<CyberPart> PartOpCardData::CollectOperable(const CardPlayContext& ctx) const {
    std::vector<CyberPart> parts;
    for (CyberPart part : CyberPartInfo::All) {
        if (CanOperate(ctx, part)) parts.push_back(part);
    }
    return parts;
}

int PartOpCardData::CountWiredParts() const {
    switch (op) {
        case CyberPartOp::Assemble: return CountWired(assemblyByPart);
        case CyberPartOp::Overheat:
        case CyberPartOp::OverheatLiberated: return CountWired(overheatByPart);
        default: return CountWired(liberationByPart);
    }
}

std::string PartOpCardData::ExplainNone() const {
    // Wiring is checked first, so a message about the parts' state appears only when at least one
    // asset is connected.
    if (CountWiredParts() == 0) return base::Format("这张牌的义体资产一个都没接上{0}。", part_refusals::WiringHint);
    switch (op) {
        case CyberPartOp::Assemble: return part_refusals::NothingToAssemble;
        case CyberPartOp::Overheat: return "没有可以过热的义体（需要已装配且未在解放中）。";
        case CyberPartOp::ClearOverheat: return "现在没有任何义体处于过热状态。";
        case CyberPartOp::ReduceOverheat: return "现在没有任何义体处于过热状态（没有可减少的回合）。";
        case CyberPartOp::OverheatLiberated:
            return "现在没有任何已解放的义体（这张牌让**已解放**的部位提前进入过热，先用「义体解放」解放一个部位）。";
        default: return part_refusals::NothingToLiberate;
    }
}

std::optional<CyberPart> PartOpCardData::OnePart(const CardPlayContext& ctx) const {
    // The random pick is among operable parts only; a chosen part is passed on untested, and a
    // refusal of its buff shows up as a warning in Apply.
    if (scope == CyberPartScope::Random) return PickPart(run::RandomPurpose::Combat, CollectOperable(ctx));
    return ctx.HasPart() ? std::optional(ctx.Part()) : std::nullopt;
}

void PartOpCardData::Apply(const CardPlayContext& ctx, CyberPart part) const {
    const auto grant = [&](const BuffData* buff, int stacks, std::string_view what) {
        // An unwired asset is skipped silently; only a refused grant is logged, and the steps
        // already done stay.
        if (buff && !ctx.GrantCaster(buff, stacks)) LogFailed(what, part);
    };
    switch (op) {
        case CyberPartOp::Liberate: grant(LiberationFor(part), turns, "解放"); break;
        case CyberPartOp::Assemble: grant(AssemblyFor(part), 1, "装配"); break;
        case CyberPartOp::Overheat: grant(OverheatFor(part), turns, "过热"); break;
        case CyberPartOp::ClearOverheat: CyberPartInfo::ClearOverheat(ctx.CasterBuffs(), part); break;
        case CyberPartOp::ReduceOverheat: CyberPartInfo::ReduceOverheat(ctx.CasterBuffs(), part, reduceTurns); break;
        case CyberPartOp::OverheatLiberated:
            // Checked before clearing, otherwise an unwired part would lose its liberation and get
            // no overheat.
            if (!OverheatFor(part)) break;
            // The liberation goes first, since by the refusal text above a part can overheat only
            // while not liberated.
            CyberPartInfo::ClearLiberation(ctx.CasterBuffs(), part);
            grant(OverheatFor(part), turns, "过热（提前结束解放）");
            break;
    }
}

}  // namespace rules
