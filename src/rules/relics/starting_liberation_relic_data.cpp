/*
 * Gives the player's buffs a liberation in the first turn, preceded by an assembly when no part is
 * assembled. OnFirstPlayerTurnStart leads to ApplyTo, which keeps that order because the second
 * step takes its candidates from the buffs the first may have added. Both steps pick a part at
 * random and add its buff through Grant. A step that fails ends the chain with false.
 */
#include "rules/relics/starting_liberation_relic_data.h"

#include "battle/units/combatant.h"
#include "engine/assets/field_visitor.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/cyber/pick_part.h"

namespace rules {

void StartingLiberationRelicData::VisitFields(engine::FieldVisitor& visit) {
    RelicData::VisitFields(visit);
    visit("liberationByPart", liberationByPart);
    visit("assemblyByPart", assemblyByPart);
    visit("liberationTurns", liberationTurns);
}

void StartingLiberationRelicData::OnFirstPlayerTurnStart(Unit player) const {
    if (player) ApplyTo(player->Buffs());
}

bool StartingLiberationRelicData::ApplyTo(engine::Ref<BuffContainer> buffs) const {
    if (!buffs) return false;
    // The short circuit lends a part only at a count of 0; a failed loan stops here.
    if (CyberPartInfo::AssembledCount(buffs) == 0 && !AssembleRandomPart(*buffs)) return false;
    return LiberateRandomPart(*buffs);
}

bool StartingLiberationRelicData::AssembleRandomPart(BuffContainer& buffs) const {
    const std::optional<CyberPart> part = PickPart(run::RandomPurpose::StartingRelic, CandidateParts);
    if (!part || !Grant(buffs, AssemblyFor(*part), 1, "装配", *part)) return false;
    Report("玩家一件义体都没有 → 随机装配了「{}」（本场有效）。", *part);
    return true;
}

bool StartingLiberationRelicData::LiberateRandomPart(BuffContainer& buffs) const {
    std::vector<CyberPart> candidates = CyberPartInfo::CollectSilent(&buffs);
    // Parts outside CandidateParts are dropped even when they are assembled.
    std::erase_if(candidates, [](CyberPart part) { return std::ranges::count(CandidateParts, part) == 0; });
    // This only warns; the empty pick below is what ends the method.
    if (candidates.empty()) Warn("没有可以解放的部位（已装配的部位都在解放中或过热中）—— 这一场没有效果。");

    const std::optional<CyberPart> part = PickPart(run::RandomPurpose::StartingRelic, candidates);
    // The turns are passed as stacks and are at least 1, even if the asset says 0.
    if (!part || !Grant(buffs, LiberationFor(*part), LiberationTurns(), "解放", *part)) return false;
    Report("解放了「{}」{} 回合（{}）。", *part, LiberationTurns(), CyberPartInfo::EffectOf(*part));
    return true;
}

bool StartingLiberationRelicData::Grant(BuffContainer& buffs, const BuffData* buff, int stacks, std::string_view step,
                                        CyberPart part) const {
    if (buffs.AddBuff(buff, stacks)) return true;
    Warn("{}「{}」没成功（资产没接上，或者被规则拒绝了 ——规则拒绝的原因见紧邻的 [Buff] 警告行）。", step, part);
    return false;
}

}  // namespace rules
