#pragma once

#include "engine/scene/ref.h"
#include "rules/buffs/buff_data.h"

namespace battle {
class DeckManager;
}

namespace rules {

struct CardPhraseValues;

/// The lasting effect of an ability card. Playing the card again always adds stacks, whatever the asset's fields say.
class AbilityBuffData : public BuffData {
public:
    static constexpr int MaxAbilityStacks = 99;

    bool Stackable() const override { return true; }
    int MaxStacks() const override { return MaxAbilityStacks; }

    /// The numbers in the text of a card that grants this many stacks.
    virtual CardPhraseValues StackPhraseValues(int stacks) const;

protected:
    AbilityBuffData() = default;

    // What abilities do for their owner. Each does nothing where the owner lacks a deck or a health.

    static engine::Ref<battle::DeckManager> DeckOf(const BuffInstance& self);
    /// Answers the number drawn.
    static int DrawCards(const BuffInstance& self, int count);
    static void GainEnergy(const BuffInstance& self, int amount);
    /// Through the block formula.
    static void GrantShield(const BuffInstance& self, int amount);

    /// An ability counts at least once, whatever its stacks.
    static int CopiesOf(int stacks);
    static int ForCopies(int stacks, int perCopy);
};

}  // namespace rules
