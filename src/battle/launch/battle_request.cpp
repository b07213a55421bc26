/*
 * Sums up a request in one log line. A non-empty `enemies` hides the fallback count, and a
 * negative `battleIndex` is shown as automatic, since its number is not yet chosen.
 */
#include "battle/launch/battle_request.h"

#include "base/format.h"

namespace battle {

std::string BattleRequest::ToString() const {
    const std::string opponents = HasEnemies() ? base::Format("{} 个指定敌人", enemies.size())
                                               : base::Format("{} 个现场造的敌人", fallbackEnemyCount);
    return base::Format("{}：{}　牌组={}　玩家血量={}　battleIndex={}", source, opponents, DescribeDeckAsset(deck),
                        playerMaxHealth, battleIndex < 0 ? "自动" : std::to_string(battleIndex));
}

}  // namespace battle
