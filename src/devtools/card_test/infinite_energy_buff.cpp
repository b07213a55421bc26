/*
 * Raises energy below the floor of 99 to it; higher energy, or a holder without a deck, is left
 * alone.
 */
#include "devtools/card_test/infinite_energy_buff.h"

#include "battle/deck/deck_manager.h"
#include "rules/buffs/buff_holder.h"

namespace devtools {

void DebugInfiniteEnergyBuffData::TopUp(const rules::BuffInstance& self) {
    const engine::Ref<battle::DeckManager> deck = rules::DeckOfUnit(rules::HolderOf(self));
    if (deck && deck->Energy() < EnergyFloor) deck->SetEnergy(EnergyFloor);
}

}  // namespace devtools
