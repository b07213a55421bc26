#pragma once

#include "rules/buffs/ability_buff_data.h"

// The abilities, most of which feed on the cycle of liberation and overheat. Every effect grows with the stacks.
namespace rules {

class CyberLiberationBuffData;

/// 能力·解放时格挡: block, and perhaps cards, for each liberation. The cards go by the number of times the ability was
/// played, so an upgraded card that adds two stacks draws no more than a plain one.
class AbilityBlockOnLiberateBuffData final : public AbilityBuffData {
public:
    int blockPerStack = 1;
    int drawPerLiberation = 0;

    int BlockFor(int stacks) const;
    int DrawFor(int copies) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnApplied(BuffInstance& self) const override;
    void OnStacksChanged(BuffInstance& self, int oldStacks) const override;
    void OnCyberLiberated(BuffInstance& self, CyberPart part) const override;
    CardPhraseValues StackPhraseValues(int stacks) const override;
};

/// 能力·每回合按过热数格挡: block for each overheated part at the turn's start.
class AbilityBlockPerOverheatBuffData final : public AbilityBuffData {
public:
    int blockPerStack = 1;

    int BlockFor(int stacks, int overheatedParts) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStart(BuffInstance& self) const override;
    CardPhraseValues StackPhraseValues(int stacks) const override;
};

/// 能力·过热时群伤: hits every enemy, through the damage formula, whenever a part overheats.
class AbilityDamageOnOverheatBuffData final : public AbilityBuffData {
public:
    int damagePerStack = 1;

    int DamageFor(int stacks) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnCyberOverheated(BuffInstance& self, CyberPart part) const override;
    CardPhraseValues StackPhraseValues(int stacks) const override;
};

/// 能力·每已解放加伤害
class AbilityDamagePerLiberatedBuffData final : public AbilityBuffData {
public:
    int damagePerLiberated = 2;

    int BonusFor(int stacks, int liberatedParts) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    int GetDamageBonus(const BuffInstance& self) const override;
};

/// 能力·解放时抽牌
class AbilityDrawOnLiberateBuffData final : public AbilityBuffData {
public:
    int drawPerLiberation = 1;

    int DrawFor(int stacks) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnCyberLiberated(BuffInstance& self, CyberPart part) const override;
    CardPhraseValues StackPhraseValues(int stacks) const override;
};

/// 能力·回合开始按解放数给能量: energy on top of the refill, while enough parts are liberated.
class AbilityEnergyIfLiberatedBuffData final : public AbilityBuffData {
public:
    int minLiberated = 2;
    int energy = 1;

    bool GrantsFor(int liberatedParts) const { return liberatedParts >= minLiberated; }
    int EnergyFor(int stacks) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStartPostDraw(BuffInstance& self) const override;
};

/// 能力·每回合减少过热: cools every overheated part at the turn's start.
class AbilityHeatDecayTurnStartBuffData final : public AbilityBuffData {
public:
    int reducePerTurn = 1;

    int PerTurnFor(int stacks) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStart(BuffInstance& self) const override;
};

/// 能力·每已解放减伤: takes something off each hit for every full group of liberated parts.
class AbilityIncomingReducePerLiberatedBuffData final : public AbilityBuffData {
public:
    int perGroup = 2;
    int reducePerGroup = 1;

    int ReduceFor(int stacks, int liberatedParts) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    int GetIncomingDamageBonus(const BuffInstance& self) const override;
};

/// 能力·每回合随机解放: liberates random silent parts at the turn's start, before the refill and the draw.
class AbilityLiberateRandomTurnStartBuffData final : public AbilityBuffData {
public:
    PerPart<CyberLiberationBuffData> liberationByPart{};
    int liberatePerTurn = 2;
    int liberationTurns = 2;

    int CountFor(int stacks) const;
    const CyberLiberationBuffData* LiberationFor(CyberPart part) const { return EntryFor(liberationByPart, part); }

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStart(BuffInstance& self) const override;
};

/// 能力·解放持续加成: every new liberation lasts longer.
class AbilityLiberationTurnsBonusBuffData final : public AbilityBuffData {
public:
    int turnsPerStack = 1;

    int BonusFor(int stacks) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    int GetLiberationTurnsBonus(const BuffInstance& self) const override;
};

/// 能力·解放时加力量
class AbilityStrengthOnLiberateBuffData final : public AbilityBuffData {
public:
    const BuffData* strengthBuff = nullptr;
    int strengthPerLiberation = 1;

    int StrengthFor(int stacks) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnCyberLiberated(BuffInstance& self, CyberPart part) const override;
};

}  // namespace rules
