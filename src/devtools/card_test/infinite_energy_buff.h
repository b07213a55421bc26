#pragma once

#include "rules/buffs/buff_data.h"

namespace devtools {

/// Raises its owner's energy to `EnergyFloor` when it is applied, as a battle starts and after each turn's draw.
class DebugInfiniteEnergyBuffData final : public rules::BuffData {
public:
    static constexpr int EnergyFloor = 99;

    void OnCombatStart(rules::BuffInstance& self) const override { TopUp(self); }
    void OnTurnStartPostDraw(rules::BuffInstance& self) const override { TopUp(self); }
    void OnApplied(rules::BuffInstance& self) const override { TopUp(self); }

private:
    static void TopUp(const rules::BuffInstance& self);
};

}  // namespace devtools
