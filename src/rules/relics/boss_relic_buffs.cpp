/*
 * Exposes the numbers of the boss relics' battle buffs to the field visitor and shortens an
 * overheat when the cooldown buff is told of one.
 */
#include "rules/relics/boss_relic_buffs.h"

#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_instance.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/boss_relic_data.h"

namespace rules {

void BossRelicExtraDrawBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("extraDraw", extraDraw);
}

void BossRelicCooldownBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("reduceTurns", reduceTurns);
}

void BossRelicCooldownBuffData::OnCyberOverheated(BuffInstance& self, CyberPart part) const {
    // The overheat must already be on the owner when this is called; otherwise there is nothing to
    // shorten and a warning is logged.
    const auto overheat = CyberPartInfo::FindOverheat(self.Owner(), part);
    if (!overheat) {
        return base::LogWarning(BossRelicLogLine(
            BossRelicId::冷却剂,
            "收到了「{}」的过热广播，但身上找不到对应的过热 Buff —— 这次没有减回合数（过热本身没挂上？）。", part));
    }
    const int before = overheat->Stacks();
    // Leaves at least one turn: 3 turns with `reduceTurns` 5 save min(5, 2) = 2 and leave 1, while
    // an overheat of 1 turn saves 0.
    const int saved = std::min(reduceTurns, before - 1);
    if (CyberPartInfo::ReduceOverheat(self.Owner(), part, saved)) {
        base::LogInfo(BossRelicLogLine(BossRelicId::冷却剂, "「{0}」的过热 {1} 回合 → {2} 回合（下限 1）。", part,
                                       before, before - saved));
    } else {
        base::LogInfo(
            BossRelicLogLine(BossRelicId::冷却剂, "「{0}」的过热只剩 {1} 回合（下限 1）→ 不再减少。", part, before));
    }
}

}  // namespace rules
