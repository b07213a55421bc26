/*
 * Gives ability buffs shared helpers that find the holder's deck through the buff instance and act
 * on it, or do nothing when there is no deck, and that count stacks as copies of the card.
 */
#include "rules/buffs/ability_buff_data.h"

#include "battle/deck/deck_manager.h"
#include "rules/buffs/buff_holder.h"
#include "rules/buffs/buff_instance.h"
#include "rules/cards/card_phrase_values.h"

namespace rules {

CardPhraseValues AbilityBuffData::StackPhraseValues(int) const {
    return CardPhraseValues::None();
}

engine::Ref<battle::DeckManager> AbilityBuffData::DeckOf(const BuffInstance& self) {
    return DeckOfUnit(HolderOf(self));
}

int AbilityBuffData::DrawCards(const BuffInstance& self, int count) {
    const auto deck = DeckOf(self);
    return deck && count > 0 ? deck->DrawCards(count) : 0;
}

void AbilityBuffData::GainEnergy(const BuffInstance& self, int amount) {
    const auto deck = DeckOf(self);
    // Skips zero alone; a negative amount is passed on to the deck.
    if (deck && amount != 0) deck->GainEnergy(amount);
}

void AbilityBuffData::GrantShield(const BuffInstance& self, int amount) {
    GrantBlock(self, amount);
}

int AbilityBuffData::CopiesOf(int stacks) {
    // Zero stacks count as one copy, and three as three, so a result from ForCopies covers at
    // least one copy.
    return std::max(1, stacks);
}

int AbilityBuffData::ForCopies(int stacks, int perCopy) {
    return ForStacks(CopiesOf(stacks), perCopy);
}

}  // namespace rules
