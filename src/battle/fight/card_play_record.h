#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/ref.h"

namespace battle {

class Combatant;
class FightManager;

/// Puts one card play into the fight's statistics and log, once. A battle ends inside the effect of the winning card,
/// so make the record before the card's hooks and effect run, and `Commit` it when they have: should the battle end in
/// between, the play is recorded then, ahead of the result. A record dropped without either leaves no trace.
class [[nodiscard]] CardPlayRecord {
public:
    /// Without a fight it records nothing.
    CardPlayRecord(engine::Ref<FightManager> fight, engine::Ref<Combatant> caster, std::string cardName, int value);
    CardPlayRecord(const CardPlayRecord&) = delete;
    CardPlayRecord& operator=(const CardPlayRecord&) = delete;

    /// Calls `FightManager::RecordCardPlayed` and `BattleLog::LogCardPlayed`, unless that has been done.
    void Commit();

private:
    engine::Ref<FightManager> _fight;
    engine::Ref<Combatant> _caster;
    std::string _cardName;
    int _value;
    base::Subscription _outcomeReached;
};

}  // namespace battle
