/*
 * Holds a list of relics with an optional placeholder relic, either as an authored asset or as a
 * runtime pool that can be refilled. The `_runtimePool` flag, set in `CreateRuntimePool`, is what
 * lets `SetRuntimeContents` replace the list.
 */
#include "run/rewards/relic_pool.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "rules/relics/relic_data.h"

namespace run {

std::string RelicPool::ResolveId(std::string_view configuredId, std::string_view assetName) {
    return std::string(base::IsBlank(configuredId) ? assetName : configuredId);
}

RelicPool* RelicPool::CreateRuntimePool() {
    RelicPool* pool = engine::Assets::Create<RelicPool>("");
    pool->_runtimePool = true;
    return pool;
}

// Filters a copy, so the pool is unchanged. Null entries go too, which lets callers use each
// pointer unchecked.
RelicList RelicPool::CollectNonBoss() const {
    RelicList found = Relics();
    std::erase_if(found, [](const rules::RelicData* relic) { return !relic || relic->IsBossRelic(); });
    return found;
}

void RelicPool::SetRuntimeContents(RelicList source) {
    // Writing a filtered list into an authored pool would lose its configured relics.
    if (!_runtimePool) {
        base::LogWarning(
            "[遗物池] 试图把运行时候选写进**配置资产**，已拒绝。"
            "（要按标记过滤候选，请用 RelicPool.CreateRuntimePool 造临时池。）");
        return;
    }
    relics = std::move(source);
}

void RelicPool::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("relics", relics);
    visit("errorRelic", errorRelic);
}

}  // namespace run
