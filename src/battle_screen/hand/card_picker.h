#pragma once

#include <optional>

#include "battle_screen/hand/picker_panel.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

/// Asks which card of the hand or of the discard pile a card is to work on, and then plays it.
class CardPicker {
public:
    /// Rows of the picker, as many as a full hand. A longer discard pile is shown a page at a time.
    static constexpr int HandPickerMaxRows = 10;

    CardPicker(HudContext& hud, HandSide& side) : _hud(hud), _side(side) {}

    // With nothing to choose it stays closed, and plays the card or says why not.
    void OpenHandPicker(rules::CardPtr card) { OpenCardPicker(std::move(card), false); }
    void OpenDiscardPicker(rules::CardPtr card) { OpenCardPicker(std::move(card), true); }

    void CloseHandPicker();
    bool IsOpenFor(const rules::CardPtr& card) const { return card && card == _handPickCard; }

private:
    void OpenCardPicker(rules::CardPtr card, bool fromDiscard);
    PickerPanel& EnsureHandPicker();
    void HandleNothingToChoose(const rules::CardPtr& card, const rules::CardPlayContext& probe);
    /// `choice` indexes `_handChoices`, whichever page showed it.
    void HandleHandPicked(int choice);
    const char* SourceName() const;

    HudContext& _hud;
    HandSide& _side;
    std::optional<PickerPanel> _panel;
    /// The card being played; null while closed.
    rules::CardPtr _handPickCard;
    bool _handPickerIsDiscard = false;
    rules::CardList _handChoices;
};

}  // namespace battle_screen
