/*
 * Formats the summary of a battle as text, with the overall result first and then a line for each
 * unit.
 */
#include "battle/log/battle_digest.h"

#include "base/format.h"

namespace battle {

// A fraction, not a number up to 100: 30 of 80 gives 0.375. A maximum of 0 or less gives 0 and
// avoids the division.
float UnitDigest::HealthPercent() const {
    return MaxHealth > 0 ? static_cast<float>(RemainingHealth) / static_cast<float>(MaxHealth) : 0.0f;
}

std::string UnitDigest::ToString() const {
    // A dead unit shows a word here, whatever its `RemainingHealth` holds.
    const std::string remaining = IsAlive ? base::Format("{}/{}", RemainingHealth, MaxHealth) : "阵亡";
    return base::Format("{}（{}）：出伤 {} / 承伤 {} / 治疗 {} / 护盾 {}(挡下 {}) / 出牌 {} / 击杀 {} / 剩余 {}", Name,
                        Faction == battle::Faction::Enemy ? "敌方" : "我方", DamageDealt, DamageTaken, HealingReceived,
                        ShieldGiven, ShieldAbsorbed, CardsPlayed, Kills, remaining);
}

std::string BattleDigest::Dump() const {
    std::string text = "=== 战斗结算 ===\n" + Result.ToString() + '\n';
    if (Units.empty()) return text + "（没有单位统计）\n";
    text += "--- 单位明细 ---\n";
    for (const UnitDigest& unit : Units) text += unit.ToString() + '\n';
    return text;
}

}  // namespace battle
