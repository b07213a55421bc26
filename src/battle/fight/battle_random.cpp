/*
 * Ties a battle's random draws to its index through the run's random manager, and words the seed
 * for the log. `Begin` and `End` bracket the battle and must come in pairs. Both leave the streams
 * alone while no manager is ready.
 */
#include "battle/fight/battle_random.h"

#include "base/log.h"
#include "base/scope.h"
#include "run/random/random_manager.h"

namespace battle {

using run::RandomManager;

std::optional<int> RunningSeed() {
    // The order matters: the instance is not touched until the manager is known to be ready.
    if (!RandomManager::IsReady() || !RandomManager::Instance()->HasRun()) return std::nullopt;
    return RandomManager::Instance()->Seed();
}

std::string DescribeSeed(int battleIndex) {
    const std::optional<int> seed = RunningSeed();
    if (!seed) return "（没有在跑的 RandomManager：本场战斗不可复现，重开也无法保证同种子）";
    return base::Format(
        "（本局主种子 {}　战斗序号 {} —— 这两个值都相同，重开这一场才会完全复现；换掉主种子就是重掷整局随机）", *seed,
        battleIndex);
}

void BattleRandomContext::Begin(int battleIndex) {
    if (RandomManager::IsReady()) {
        RandomManager::Instance()->BeginBattle(battleIndex);
    } else if (base::FirstTime(_warnedNoRandomManager)) {
        base::LogWarning(
            "[FightManager] 场景里没有 RandomManager：战斗内随机不隔离，而且「同一个 battleIndex 重开结果一致」"
            "这条保证不成立。牌还是会被洗（RngSource 会降级并报错），所以不会出现「每场都同一批牌」那种静默故障；"
            "但本局不可复现。请把 Random Manager 组件放进场景。本提示只出现一次。");
    }
}

void BattleRandomContext::End() {
    if (RandomManager::IsReady()) RandomManager::Instance()->EndBattle();
}

}  // namespace battle
