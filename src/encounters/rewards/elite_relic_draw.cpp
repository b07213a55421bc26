/*
 * Gathers what a relic pool can drop when constructed, leaves the roll to the caller, and records
 * the result in Settle. If the player owns everything, the pool's error relic becomes the sole
 * choice.
 */
#include "encounters/rewards/elite_relic_draw.h"

#include "rules/relics/relic_data.h"
#include "run/marks/pool_progress.h"
#include "run/rewards/relic_pool.h"
#include "run/state/run_state.h"

namespace encounters {

EliteRelicDraw::EliteRelicDraw(const run::RelicPool* pool)
    : _pool(pool),
      _candidates(run::RelicDropTable::Collect(pool, run::RunState::OwnedRelics())),
      _choices(_candidates.items),
      _note(pool ? _candidates.Describe() : "收集器上没有配遗物池（relicPool 为空）") {
    if (!_candidates.allOwned) return;
    if (pool->errorRelic) {
        _choices = {pool->errorRelic};
    } else {
        _note = "玩家已经拥有池里全部遗物，但遗物池上没有接「遗物error」资产 → 这次不掉遗物";
    }
}

std::string EliteRelicDraw::Settle(const rules::RelicData* rolled) const {
    if (!rolled) return "遗物池：" + _note;
    if (rolled->IsErrorRelic()) {
        return "遗物池：玩家已经拥有池里全部遗物 → 这次掉的是「遗物error」"
               "（名字就叫遗物error、没有效果描述、也没有任何效果，不计入已拥有）。";
    }
    // MarkPicked must stand first: with `resetHappened` already true, the other order would
    // short-circuit and leave the relic unmarked. Null and the error relic have returned above, so
    // neither is marked.
    const bool newCycle = run::RelicDropTable::MarkPicked(_pool, _candidates, rolled) || _candidates.resetHappened;
    return base::Format("遗物池：抽到「{}」并标记为已出现{}　{}", rolled->DisplayName(),
                        newCycle ? "；可用遗物全部出现过了 → 标记已重置（下一件从整池重新轮）" : "",
                        run::RelicPoolProgress::Current().Describe(_pool, _candidates.droppableCount));
}

}  // namespace encounters
