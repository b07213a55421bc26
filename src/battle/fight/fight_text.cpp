/*
 * Builds the Chinese diagnostic texts about turn order, sides, verdict and fight state from what
 * the fight holds at the moment of the call. `JoinUnits` walks a unit list and leaves the wording
 * of each unit to a callback, so the turn order and the side lists share its separators and its
 * handling of empty slots. The verdict embeds both side lists beside their living counts.
 */
#include "battle/fight/fight_text.h"

#include "base/format.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/units/health.h"

namespace battle {
namespace {

template <class DescribeUnit>
std::string JoinUnits(const CombatantList& units, std::string_view separator, DescribeUnit describe) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        if (i > 0) text += separator;
        // An empty slot gets a placeholder and keeps its place, so the entries match the list's
        // size.
        text += units[i] ? describe(*units[i]) : "(空槽)";
    }
    return text;
}

std::string DescribeCondition(const Combatant& unit) {
    const engine::Ref<Health> health = unit.Health();
    if (!health) return unit.Name() + "[无 Health 组件]";
    // Death is checked before the numbers, so a dead unit shows no health figures.
    if (health->IsDead()) return unit.Name() + " 已阵亡";
    return base::Format("{} {}/{}", unit.Name(), health->CurrentHealth(), health->MaxHealth());
}

}  // namespace

std::string DescribeOrder(engine::Ref<RoundsManager> rounds) {
    if (!rounds) return "(没有 RoundsManager)";
    if (rounds->TurnOrder().empty()) return "(空)";
    return JoinUnits(rounds->TurnOrder(), " → ", [&](const Combatant& unit) {
        // Both marks can be absent: a living unit that is not acting shows just its name and
        // faction.
        return base::Format("{}({}{}{})", unit.Name(), unit.Faction(), unit.IsAlive() ? "" : ",已阵亡",
                            rounds->CurrentActor() == &unit ? ",当前" : "");
    });
}

std::string DescribeSide(const CombatantList& side) {
    return side.empty() ? "无" : JoinUnits(side, "，", DescribeCondition);
}

std::string DescribeVerdict(const FightManager& fight, BattleState result) {
    const CombatantList& players = fight.Players();
    const CombatantList& enemies = fight.Enemies();
    // Only `Defeat` is explained by the fall of our side; any other result is worded as the
    // enemies' fall.
    return base::Format("判定结果={}：我方存活 {}/{}（{}）；敌方存活 {}/{}（{}）。判定依据={}，当前状态={} R{}", result,
                        CountLiving(players), players.size(), DescribeSide(players), CountLiving(enemies),
                        enemies.size(), DescribeSide(enemies), result == BattleState::Defeat ? "我方全灭" : "敌方全灭",
                        fight.State(), fight.RoundNumber());
}

std::string DescribeFightState(const FightManager& fight) {
    const std::string rounds =
        fight.Rounds() ? base::Format("状态={}  轮次={}", fight.State(), fight.RoundNumber()) : "没有 RoundsManager";
    return base::Format("{}  阶段={}  玩家 {} 个 / 敌人 {} 个  玩家推进={} 敌人推进={}  等待结束回合={}", rounds,
                        fight.Phase(), fight.Players().size(), fight.Enemies().size(), fight.PlayerTurnAdvance(),
                        fight.EnemyTurnAdvance(), fight.IsWaitingForEndTurn());
}

}  // namespace battle
