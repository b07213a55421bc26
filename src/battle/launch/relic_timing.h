#pragma once

#include "base/event.h"
#include "battle/launch/battle_rig.h"

namespace battle {

/// Lets the run's relics act at their moments in one battle, for as long as it lives.
class RelicTiming {
public:
    /// Subscribes at once; made after the deck and the scheduler, it hears every event after they do.
    explicit RelicTiming(const BattleRig& rig);
    RelicTiming(const RelicTiming&) = delete;
    RelicTiming& operator=(const RelicTiming&) = delete;

    /// The first-turn effects, whatever the round and however often they have run.
    static void FireFirstTurn(const BattleRig& rig);

private:
    void HandleBattleStarted() const;
    void HandleFirstPlayerTurn(engine::Ref<Combatant> actor);

    const BattleRig& _rig;
    std::vector<base::Subscription> _subscriptions;
    bool _firstTurnClaimed = false;
};

}  // namespace battle
