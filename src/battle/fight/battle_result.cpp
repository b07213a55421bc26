/*
 * Gives just the phase while the outcome is not `Victory` or `Defeat`, and afterwards the verdict
 * with all the counts.
 */
#include "battle/fight/battle_result.h"

#include "base/format.h"

namespace battle {

std::string BattleResult::ToString() const {
    if (!HasOutcome()) return base::Format("战斗未结束（阶段 {}）", Phase);
    return base::Format("{}：{} 回合 / {} 次行动 / 出伤 {} / 承伤 {} / 出牌 {} / 阵亡 我方 {} 敌方 {}",
                        IsVictory() ? "胜利" : "失败", Rounds, TurnsTaken, TotalDamageDealt, TotalDamageTaken,
                        CardsPlayed, PlayerDeaths, EnemyDeaths);
}

}  // namespace battle
