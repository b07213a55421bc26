#pragma once

#include <string>

#include "base/event.h"
#include "battle/launch/battle_outcome.h"
#include "engine/scene/ref.h"

namespace battle {
class MonsterPool;
struct MonsterGroup;
}  // namespace battle

namespace encounters {

/// Says which battle a reward is asked for.
struct EncounterRewardContext {
    /// Decides the reward's tier. May be null, as may the group.
    const battle::MonsterPool* Pool = nullptr;
    const battle::MonsterGroup* Group = nullptr;
    int GroupIndex = 0;
    battle::BattleOutcome Outcome;
    std::string EncounterName;

    std::string ToString() const;
};

/// A component whose victories earn rewards. The reward collector finds those that are active in the scene, and hears
/// of later ones through `Spawned`.
class IRewardSource {
public:
    /// An implementer raises this with itself whenever it is enabled.
    static inline base::Event<engine::Ref<IRewardSource>> Spawned;

    /// By the time this returns, the gold is paid and the reward panel is open.
    base::Event<const EncounterRewardContext&> RewardRequested;

    virtual ~IRewardSource() = default;
};

}  // namespace encounters
