/*
 * Answers what state each cyber part is in by searching the owner's buffs, and keeps no state of
 * its own. The Find methods and HasAssembly rest on FindPartBuff, which skips inactive instances
 * and accepts an empty owner. The other tests build on those, and the lists and counts run a test
 * over all parts. The clearing methods find the buff first and then remove it through its
 * container.
 */
#include "rules/cyber/cyber_part_info.h"

#include "battle/units/combatant.h"
#include "rules/cyber/cyber_buffs.h"

namespace rules {
namespace {

using Owner = CyberPartInfo::Owner;
using PartTest = bool (*)(Owner, CyberPart);

struct PartTexts {
    const char* shortName;
    const char* effect;
};

// Indexed by the value of `CyberPart`, so the rows must keep the enum's order. A missing row would
// leave null pointers, from which no std::string may be built.
constexpr std::array<PartTexts, CyberPartCount> Texts{{
    {"眼", "解放的当回合保留手牌（回合结束时手牌不进弃牌堆）"},
    {"皮", "受到的伤害减少 1 点"},
    {"手", "造成的伤害 +1"},
    {"腿", "获得的格挡 +1"},
    {"脊", "每回合开始时多抽 1 张"},
    {"心", "获得本 Buff 时获得 1 点能量"},
}};

// Takes a plain function pointer, so that static members such as IsSilent can be passed as the
// test.
std::vector<CyberPart> PartsWhere(Owner owner, PartTest test) {
    std::vector<CyberPart> parts;
    for (const CyberPart part : CyberPartInfo::All) {
        if (test(owner, part)) parts.push_back(part);
    }
    return parts;
}

// Accepts the empty result of a Find method and answers false for it, so callers need no check.
bool RemoveWhole(const std::shared_ptr<BuffInstance>& buff) {
    return buff && buff->Owner()->RemoveBuff(buff->Data());
}

}  // namespace

std::string CyberPartInfo::NameOf(CyberPart part) {
    return base::EnumName(part);
}

std::string CyberPartInfo::ShortOf(CyberPart part) {
    // A value outside the enum must not index the table, so it falls back to NameOf.
    return IsValidPart(part) ? Texts[static_cast<size_t>(part)].shortName : NameOf(part);
}

std::string CyberPartInfo::EffectOf(CyberPart part) {
    return IsValidPart(part) ? Texts[static_cast<size_t>(part)].effect : "";
}

// The emptiness of `reason` is the result. Every failing branch must therefore write a text, and
// success must clear whatever the caller left in it.
bool CyberPartInfo::IsPlayerOwner(Owner owner, std::string& reason) {
    if (!owner) {
        reason = "目标身上没有 BuffContainer。";
    } else if (!owner->Combatant()) {
        reason = "目标没有 Combatant 组件，无法判断阵营（义体只有玩家能装配）。";
    } else if (!owner->Combatant()->IsPlayer()) {
        reason = "义体只有玩家能装配：目标是敌人。";
    } else {
        reason.clear();
    }
    return reason.empty();
}

bool CyberPartInfo::HasAssembly(Owner owner, CyberPart part) {
    return FindPartBuff<CyberAssemblyBuffData>(owner, part) != nullptr;
}

bool CyberPartInfo::HasLiberation(Owner owner, CyberPart part) {
    return FindLiberation(owner, part) != nullptr;
}

bool CyberPartInfo::HasOverheat(Owner owner, CyberPart part) {
    return FindOverheat(owner, part) != nullptr;
}

// Silence has no buff of its own; it is an assembly with neither of the other two states.
bool CyberPartInfo::IsSilent(Owner owner, CyberPart part) {
    return HasAssembly(owner, part) && !HasLiberation(owner, part) && !HasOverheat(owner, part);
}

int CyberPartInfo::AssembledCount(Owner owner) {
    return base::Count(PartsWhere(owner, HasAssembly));
}

int CyberPartInfo::LiberatedCount(Owner owner) {
    return base::Count(CollectLiberated(owner));
}

int CyberPartInfo::OverheatedCount(Owner owner) {
    return base::Count(CollectOverheated(owner));
}

int CyberPartInfo::NotLiberatedCount(Owner owner) {
    // Counts down from all six parts: 2 liberated leave 4. An empty owner has none liberated, so
    // the answer is then 6.
    return CyberPartCount - LiberatedCount(owner);
}

std::vector<CyberPart> CyberPartInfo::CollectSilent(Owner owner) {
    return PartsWhere(owner, IsSilent);
}

std::vector<CyberPart> CyberPartInfo::CollectLiberated(Owner owner) {
    return PartsWhere(owner, HasLiberation);
}

std::vector<CyberPart> CyberPartInfo::CollectOverheated(Owner owner) {
    return PartsWhere(owner, HasOverheat);
}

std::shared_ptr<BuffInstance> CyberPartInfo::FindLiberation(Owner owner, CyberPart part) {
    return FindPartBuff<CyberLiberationBuffData>(owner, part);
}

std::shared_ptr<BuffInstance> CyberPartInfo::FindOverheat(Owner owner, CyberPart part) {
    return FindPartBuff<CyberOverheatBuffData>(owner, part);
}

int CyberPartInfo::OverheatTurnsLeft(Owner owner, CyberPart part) {
    const auto overheat = FindOverheat(owner, part);
    // The overheat's stacks are its remaining turns.
    return overheat ? overheat->Stacks() : 0;
}

// The overheat is added in the liberation's OnTurnEnd, which this removal does not go through.
bool CyberPartInfo::ClearLiberation(Owner owner, CyberPart part) {
    return RemoveWhole(FindLiberation(owner, part));
}

bool CyberPartInfo::ClearOverheat(Owner owner, CyberPart part) {
    return RemoveWhole(FindOverheat(owner, part));
}

bool CyberPartInfo::ReduceOverheat(Owner owner, CyberPart part, int turns) {
    const auto overheat = FindOverheat(owner, part);
    // `turns` is passed on unchecked, so callers keep it in range, as BossRelicCooldownBuffData
    // does with its floor of one turn.
    return overheat && owner->RemoveBuff(overheat->Data(), turns);
}

}  // namespace rules
