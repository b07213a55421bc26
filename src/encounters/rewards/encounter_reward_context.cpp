/*
 * Turns a reward request into readable text, with a fixed placeholder wherever the pool or the
 * group is null.
 */
#include "encounters/rewards/encounter_reward_context.h"

#include "base/format.h"
#include "battle/enemies/monster_pool.h"

namespace encounters {

std::string EncounterRewardContext::ToString() const {
    return base::Format("奖励请求：遭遇「{}」　池={}　组合#{}={}　{}", EncounterName, Pool ? Pool->Id() : "【无池】",
                        GroupIndex, Group ? Group->DisplayName() : "【无组合】", Outcome.Describe());
}

}  // namespace encounters
