/*
 * Gives the run tests a shared game core, short factories for relics and pools, and a way to start
 * the random manager from a chosen seed.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "rules/relics/boss_relic_data.h"
#include "run/random/random_manager.h"
#include "run/rewards/relic_pool.h"
#include "support/core/test_core.h"

namespace run {

/// A game without screens, and short ways to make the assets that a run refers to.
class RunFixture : public testing::Test {
protected:
    template <class T = rules::RelicData>
    static T* Make(std::string name) {
        return engine::Assets::Create<T>(std::move(name));
    }

    static const rules::RelicData* BossRelic(rules::BossRelicId id) {
        // The enum name becomes the id, so saves refer to the relic as 欠款条, for example.
        auto* relic = Make<rules::BossRelicData>(base::EnumName(id));
        relic->bossId = id;
        relic->bossRelic = true;
        return relic;
    }

    static RelicPool* PoolOf(RelicList relics) {
        auto* pool = Make<RelicPool>("pool");
        pool->relics = std::move(relics);
        return pool;
    }

    static engine::Ref<RandomManager> Seed(int seed) {
        // The manager is created once, and later calls restart that same one with the new seed.
        if (!RandomManager::IsReady()) engine::Node::Create("随机数")->Add<RandomManager>();
        RandomManager::Instance()->StartRun(seed);
        return RandomManager::Instance();
    }

    // As a base class member it is built before the fields of derived fixtures, whose initialisers
    // already create assets, and is destroyed after them.
    test::TestCore game;
};

}  // namespace run
