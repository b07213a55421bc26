#pragma once

#include "rules/buffs/buff_data.h"

// The buffs and debuffs that any unit may carry.
namespace rules {

class CyberOverheatBuffData;

/// A flat bonus that grows with the stacks.
class PerStackBonusBuffData : public BuffData {
public:
    int bonusPerStack = 1;

    void VisitFields(engine::FieldVisitor& visit) override;

protected:
    int BonusOf(const BuffInstance& self) const;
};

/// 力量
class StrengthBuffData final : public PerStackBonusBuffData {
public:
    int GetDamageBonus(const BuffInstance& self) const override { return BonusOf(self); }
};

/// 敏捷
class DexterityBuffData final : public PerStackBonusBuffData {
public:
    int GetBlockBonus(const BuffInstance& self) const override { return BonusOf(self); }
};

/// A factor that applies once, whatever the stacks.
class MultiplierBuffData : public BuffData {
public:
    float multiplier;

    void VisitFields(engine::FieldVisitor& visit) override;

protected:
    explicit MultiplierBuffData(float defaultMultiplier) : multiplier(defaultMultiplier) {}
};

/// 虚弱
class WeakBuffData final : public MultiplierBuffData {
public:
    WeakBuffData() : MultiplierBuffData(0.75f) {}
    float GetOutgoingDamageMultiplier(const BuffInstance&) const override { return multiplier; }
};

/// 易伤
class VulnerableBuffData final : public MultiplierBuffData {
public:
    VulnerableBuffData() : MultiplierBuffData(1.5f) {}
    float GetIncomingDamageMultiplier(const BuffInstance&) const override { return multiplier; }
};

/// 脆弱
class FragileBuffData final : public MultiplierBuffData {
public:
    FragileBuffData() : MultiplierBuffData(0.75f) {}
    float GetOutgoingBlockMultiplier(const BuffInstance&) const override { return multiplier; }
};

/// 起飞
class TakeoffBuffData final : public MultiplierBuffData {
public:
    TakeoffBuffData() : MultiplierBuffData(0.5f) {}
    float GetIncomingDamageMultiplier(const BuffInstance&) const override { return multiplier; }
};

/// 眩晕: an enemy skips one action for each stack. The player's turn pays it no heed.
class StunBuffData final : public BuffData {
public:
    bool SkipsOwnerAction(const BuffInstance&) const override { return true; }
};

/// 中毒: hurts at the owner's turn start, past the damage formula, then loses a stack.
class PoisonBuffData final : public BuffData {
public:
    int damagePerStack = 1;

    void VisitFields(engine::FieldVisitor& visit) override;
    bool StacksAreDuration() const override { return true; }
    void OnTurnStart(BuffInstance& self) const override;
};

/// 再生: heals at the owner's turn end, then loses a stack.
class RegenBuffData final : public BuffData {
public:
    int healPerStack = 1;

    void VisitFields(engine::FieldVisitor& visit) override;
    bool StacksAreDuration() const override { return true; }
    void OnTurnEnd(BuffInstance& self) const override;
};

/// 每回合获得增益: the owner gains another buff, for good, at each of its turn ends.
class PeriodicSelfBuffData final : public BuffData {
public:
    const BuffData* buff = nullptr;
    int stacks = 1;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnEnd(BuffInstance& self) const override;
};

/// 延迟格挡: turns into block at the owner's next turn start. While it would give none, it waits.
class DelayedBlockBuffData final : public BuffData {
public:
    int blockPerStack = 1;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStart(BuffInstance& self) const override;
};

/// 延迟过热（全部已解放）: at the owner's next turn start, every liberated part is overheated instead.
class DelayedOverheatAllBuffData final : public BuffData {
public:
    PerPart<CyberOverheatBuffData> overheatByPart{};
    int turnsPerStack = 1;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStart(BuffInstance& self) const override;
};

}  // namespace rules
