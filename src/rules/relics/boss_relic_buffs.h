#pragma once

#include "rules/buffs/buff_data.h"

// The buffs that boss relics put on the player for each battle.
namespace rules {

/// 强化加速器: more cards every turn, whatever the stacks.
class BossRelicExtraDrawBuffData final : public BuffData {
public:
    int extraDraw = 1;

    void VisitFields(engine::FieldVisitor& visit) override;
    int GetExtraDrawCount(const BuffInstance&) const override { return extraDraw; }
};

/// 冷却剂: shortens each new overheat, but never below one turn.
class BossRelicCooldownBuffData final : public BuffData {
public:
    int reduceTurns = 1;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnCyberOverheated(BuffInstance& self, CyberPart part) const override;
};

}  // namespace rules
