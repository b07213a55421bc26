#pragma once

#include "rules/relics/relic_data.h"

namespace rules {

class BuffData;
class CyberAssemblyBuffData;

BASE_ENUM(RelicEffect, None, BattleStartDamageAll, BattleStartBuff, BattleStartRandomAssembly, CyberLiberateShield,
          GoldIncomeBonus, FirstTurnShield, BattleEndHeal, FreeShopCard, CampfireEnterHeal, FirstTurnExtraDraw,
          FirstTurnEnergy, TempUpgradeAttackAndSkill, BlockPerDamageInstance, EndTurnBlockIfNoAttack, MaxHealthBonus);

/// A relic with one effect and one number. Its damage and shields pass the formulas by. The gold, shop and campfire
/// effects have no hook: `RelicHooks` is asked for them.
class SimpleRelicData final : public RelicData {
public:
    RelicEffect effect = RelicEffect::None;
    int amount = 1;
    /// Granted by `BattleStartBuff`.
    const BuffData* buff = nullptr;
    /// No effect reads these: a random assembly takes the run's buff for the slot.
    PerPart<CyberAssemblyBuffData> assemblyByPart{};

    const CyberAssemblyBuffData* AssemblyFor(CyberPart part) const { return EntryFor(assemblyByPart, part); }

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnAcquired() const override;
    void OnBattleStart(Unit player, const std::vector<Unit>& enemies, Deck deck) const override;
    void OnFirstPlayerTurnStart(Unit player) const override;
    void OnPlayerTurnEnd(Unit player) const override;
    void OnBattleEnd(Unit player, bool victory) const override;
    void OnPlayerDamageDealt(Unit player, Unit target, int hitCount) const override;
    void OnCyberLiberated(Unit player, CyberPart part) const override;

private:
    void DamageAll(Unit player, std::vector<Unit> enemies) const;
    void GrantBuff(Unit player) const;
    void AssembleRandomPart(Unit player) const;
    void UpgradeAttacksAndSkills(Deck deck) const;
    void GrantEnergy(Unit player) const;
    void DrawExtraCards(Unit player) const;
    void HealAfterBattle(bool victory) const;
};

}  // namespace rules
