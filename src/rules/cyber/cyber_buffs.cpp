/*
 * Moves a cyber part through its states by buffs on the player. An assembly buff has to be there
 * before a liberation is accepted; the liberation counts down at turn ends and, on running out, is
 * replaced by an overheat, which counts down in turn. The CanApply checks refuse a liberation
 * during an overheat and the reverse, so the old buff must be gone before the new one is added. A
 * one-turn mark, if present, is used up at that change and overrules the normal overheat length.
 */
#include "rules/cyber/cyber_buffs.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "rules/cyber/cyber_part_info.h"

namespace rules {

void CyberPartBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("part", part);
}

bool CyberPartBuffData::Refuse(std::string_view why, std::string& reason) const {
    reason = CyberPartInfo::NameOf(part).append(why);
    return false;
}

std::string CyberAssemblyBuffData::Describe() const {
    return base::Format("装配 {}（本场战斗有效）", part);
}

std::string CyberAssemblyBuffData::ToString() const {
    return base::Format("义体装配·{}", part);
}

bool CyberAssemblyBuffData::CanApply(BuffContainer& owner, int, int, std::string& reason) const {
    if (!CyberPartInfo::IsPlayerOwner(&owner, reason)) return false;
    // Only an active assembly for the same part blocks this one; other parts do not matter.
    if (CyberPartInfo::HasAssembly(&owner, part)) return Refuse("已经装着义体了；同一个部位只能有一个义体。", reason);
    return true;
}

std::string CyberLiberationBuffData::Describe(const BuffInstance* instance) const {
    // Without an instance, as when no buff is running, the text shows 0 turns left.
    return base::Format("解放（{0}）：{1}，还剩 {2} 回合", part, CyberPartInfo::EffectOf(part),
                        instance ? instance->Stacks() : 0);
}

void CyberLiberationBuffData::VisitFields(engine::FieldVisitor& visit) {
    CyberPartBuffData::VisitFields(visit);
    visit("overheatBuff", overheatBuff);
    visit("overheatTurns", overheatTurns);
    visit("eyeRetainsHandOnLiberationTurn", eyeRetainsHandOnLiberationTurn);
    visit("eyeIncomingMultiplier", eyeIncomingMultiplier);
    visit("skinIncomingFlat", skinIncomingFlat);
    visit("handDamageBonus", handDamageBonus);
    visit("legBlockBonus", legBlockBonus);
    visit("spineExtraDraw", spineExtraDraw);
    visit("heartEnergyOnApply", heartEnergyOnApply);
}

// Needs an assembled part that is neither overheated nor liberated already. The first check that
// fails supplies the reason shown to the player.
bool CyberLiberationBuffData::CanApply(BuffContainer& owner, int, int, std::string& reason) const {
    if (!CyberPartInfo::IsPlayerOwner(&owner, reason)) return false;
    if (!CyberPartInfo::HasAssembly(&owner, part)) return Refuse("还没有义体（先用「义体装配」给它装一个）。", reason);
    if (const auto overheat = CyberPartInfo::FindOverheat(&owner, part)) {
        return Refuse(base::Format("正在过热中（还剩 {} 回合），无法解放。", overheat->Stacks()), reason);
    }
    if (CyberPartInfo::HasLiberation(&owner, part)) return Refuse("已经在解放中，持续时间不会叠加。", reason);
    return true;
}

void CyberLiberationBuffData::OnApplied(BuffInstance& self) const {
    const int bonus = self.Owner()->GetLiberationTurnsBonus();
    // The bonus lengthens only a liberation that is still active: 3 stacks and a bonus of 2 make 5
    // turns. A zero or negative bonus changes nothing.
    if (bonus <= 0 || !self.IsActive()) return;
    // Not through AddBuff: a liberation refuses to be extended, and the bonus knows no cap.
    self.SetStacks(base::SaturatingAdd(self.Stacks(), bonus));
    // Tells listeners about the stack count that was set directly above.
    self.Owner()->BuffChanged.Raise(self.shared_from_this());
}

void CyberLiberationBuffData::OnTurnEnd(BuffInstance& self) const {
    BuffContainer& owner = *self.Owner();
    // With 3 stacks, the first two turn ends leave 2 and 1, and the third removes the buff. The
    // removal has to succeed before Overheat runs, because the overheat's CanApply refuses a part
    // that is still liberated. If the removal fails, no overheat follows.
    if (self.Stacks() > 1) {
        owner.RemoveBuff(this, 1);
    } else if (!owner.RemoveBuff(this)) {
        base::LogWarning(
            "[义体] 解放（{}）耗尽时没能把自己移除，所以没有进入过热。检查是不是有人在同一帧里先一步移除了它。", part);
    } else if (overheatBuff) {
        Overheat(owner);
    }
}

void CyberLiberationBuffData::Overheat(BuffContainer& owner) const {
    // The stored turns are spent even when the mark overrules them.
    const int pending = owner.TakePendingOverheat(part);
    // The mark is used up here whether or not turns were pending, so neither carries over to a
    // later overheat.
    const int marked = NextOverheatOneTurnBuffData::ConsumeFor(&owner, part);
    // A mark gives 1 turn whatever is pending. Without one, 1 pending turn and an `overheatTurns`
    // of 2 make 3; OverheatTurns() supplies at least 1 even when the asset says 0.
    const int turns = marked > 0 ? marked : base::SaturatingAdd(pending, OverheatTurns());
    if (owner.AddBuff(overheatBuff, turns)) return;
    base::LogWarning(
        "[义体] 解放（{}）耗尽后，义体过热没能挂上（被规则拒绝了）。这个部位现在既不在解放中、也不在过热中。", part);
}

// This getter and the five after it each serve a single part. For other parts they answer the
// neutral value, 1 for this factor and 0 for the flat amounts, so a liberation has just its own
// part's effect.
float CyberLiberationBuffData::GetIncomingDamageMultiplier(const BuffInstance&) const {
    return part == CyberPart::眼部 ? eyeIncomingMultiplier : 1;
}

int CyberLiberationBuffData::GetIncomingDamageBonus(const BuffInstance&) const {
    return part == CyberPart::皮肤 ? skinIncomingFlat : 0;
}

int CyberLiberationBuffData::GetDamageBonus(const BuffInstance&) const {
    return part == CyberPart::手部 ? handDamageBonus : 0;
}

int CyberLiberationBuffData::GetBlockBonus(const BuffInstance&) const {
    return part == CyberPart::腿部 ? legBlockBonus : 0;
}

int CyberLiberationBuffData::GetExtraDrawCount(const BuffInstance&) const {
    return part == CyberPart::脊椎 ? spineExtraDraw : 0;
}

int CyberLiberationBuffData::GetEnergyOnApplied(const BuffInstance&) const {
    return part == CyberPart::心脏 ? heartEnergyOnApply : 0;
}

void CyberOverheatBuffData::VisitFields(engine::FieldVisitor& visit) {
    CyberPartBuffData::VisitFields(visit);
    visit("liberationBuff", liberationBuff);
}

// An overheat already on the part is no ground for refusal here, unlike a running liberation.
bool CyberOverheatBuffData::CanApply(BuffContainer& owner, int, int, std::string& reason) const {
    if (!CyberPartInfo::IsPlayerOwner(&owner, reason)) return false;
    if (!CyberPartInfo::HasAssembly(&owner, part)) return Refuse("还没有义体，谈不上过热（先装配）。", reason);
    if (CyberPartInfo::HasLiberation(&owner, part)) return Refuse("正在解放中，不会再过热。", reason);
    return true;
}

void CyberOverheatBuffData::OnTurnEnd(BuffInstance& self) const {
    // One stack is one turn, so each turn end takes one off.
    self.Owner()->RemoveBuff(this, 1);
}

std::shared_ptr<BuffInstance> NextOverheatOneTurnBuffData::FindOn(engine::Ref<BuffContainer> owner, CyberPart part) {
    return FindPartBuff<NextOverheatOneTurnBuffData>(owner, part);
}

int NextOverheatOneTurnBuffData::ConsumeFor(engine::Ref<BuffContainer> owner, CyberPart part) {
    const auto mark = FindOn(owner, part);
    // The mark counts only if its removal succeeds; otherwise the answer is 0 and the normal
    // length applies. `owner` is reached only after FindOn found a mark, which it never does for
    // an empty owner.
    return mark && owner->RemoveBuff(mark->Data()) ? OverheatTurns : 0;
}

}  // namespace rules
