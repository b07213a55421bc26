#include "rules/buffs/common_buffs.h"

#include "base/log.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_holder.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"

namespace rules {

void PerStackBonusBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("bonusPerStack", bonusPerStack);
}

int PerStackBonusBuffData::BonusOf(const BuffInstance& self) const {
    return self.Scaled(bonusPerStack);
}

void MultiplierBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("multiplier", multiplier);
}

void PoisonBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("damagePerStack", damagePerStack);
}

void PoisonBuffData::OnTurnStart(BuffInstance& self) const {
    if (self.Stacks() <= 0) return;
    if (const auto health = self.Owner()->Health()) health->TakeDamage(static_cast<float>(self.Scaled(damagePerStack)));
    self.Owner()->RemoveBuff(this, 1);
}

void RegenBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("healPerStack", healPerStack);
}

void RegenBuffData::OnTurnEnd(BuffInstance& self) const {
    if (self.Stacks() <= 0) return;
    if (const auto health = self.Owner()->Health()) health->Heal(static_cast<float>(self.Scaled(healPerStack)));
    self.Owner()->RemoveBuff(this, 1);
}

void PeriodicSelfBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("buff", buff);
    visit("stacks", stacks);
}

void PeriodicSelfBuffData::OnTurnEnd(BuffInstance& self) const {
    if (!buff || self.Owner()->AddBuff(buff, stacks)) return;
    base::LogWarning("[PeriodicSelfBuff] 「{}」想给自己加「{}」，但被规则拒绝。", DisplayName(), buff->DisplayName());
}

void DelayedBlockBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("blockPerStack", blockPerStack);
}

void DelayedBlockBuffData::OnTurnStart(BuffInstance& self) const {
    const int block = GrantBlock(self, self.Scaled(blockPerStack));
    if (block <= 0) return;
    base::LogInfo("[Buff] {0} 获得 {1} 点格挡（延迟效果结算）。", self.Owner()->Name(), block);
    self.Owner()->RemoveBuff(this);
}

void DelayedOverheatAllBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("overheatByPart", overheatByPart);
    visit("turnsPerStack", turnsPerStack);
}

void DelayedOverheatAllBuffData::OnTurnStart(BuffInstance& self) const {
    const engine::Ref<BuffContainer> owner = self.Owner();
    const int turns = self.Scaled(turnsPerStack);
    for (const CyberPart part : CyberPartInfo::CollectLiberated(owner)) {
        const CyberOverheatBuffData* overheat = EntryFor(overheatByPart, part);
        if (!overheat) continue;
        CyberPartInfo::ClearLiberation(owner, part);
        if (turns > 0 && !owner->AddBuff(overheat, turns)) {
            base::LogWarning(
                "[Buff] 延迟过热没能给「{}」挂上过热（部位可能已经不是已解放状态了）—— 这部分效果没有生效。",
                CyberPartInfo::NameOf(part));
        }
    }
    owner->RemoveBuff(this);
}

}  // namespace rules
