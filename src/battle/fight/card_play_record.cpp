/*
 * Lets the caller and the fight's `OutcomeReached` race to `Commit`; the first to arrive counts
 * and logs the play.
 */
#include "battle/fight/card_play_record.h"

#include "battle/fight/fight_manager.h"
#include "battle/log/battle_log.h"

namespace battle {

CardPlayRecord::CardPlayRecord(engine::Ref<FightManager> fight, engine::Ref<Combatant> caster, std::string cardName,
                               int value)
    : _fight(fight), _caster(caster), _cardName(std::move(cardName)), _value(value) {
    // The handler holds `this`, so the record must stay where it was made.
    if (_fight) _outcomeReached = _fight->OutcomeReached.Subscribe([this] { Commit(); });
}

void CardPlayRecord::Commit() {
    // Emptied before recording, so a later or nested call stops at the null check.
    const engine::Ref<FightManager> fight = std::exchange(_fight, nullptr);
    if (!fight) return;
    fight->RecordCardPlayed();
    if (BattleLog* log = fight->Log()) log->LogCardPlayed(_caster, _cardName, _value);
}

}  // namespace battle
