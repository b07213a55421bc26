#pragma once

#include "battle_screen/hand/card_flights.h"
#include "battle_screen/hand/card_input.h"
#include "battle_screen/hand/card_picker.h"
#include "battle_screen/hand/card_player.h"
#include "battle_screen/hand/card_selection.h"
#include "battle_screen/hand/hand_row.h"
#include "battle_screen/hand/long_press_card.h"
#include "battle_screen/hand/part_picker.h"
#include "battle_screen/hand/play_zone.h"

namespace battle_screen {

/// Everything on the battle screen that has to do with cards. The screen holds one of these and routes the deck's
/// events to it; its parts reach each other through it.
class HandSide {
public:
    explicit HandSide(HudContext& hud);
    HandSide(const HandSide&) = delete;
    HandSide& operator=(const HandSide&) = delete;

    HandRow row;
    CardFlights flights;
    CardSelection selection;
    LongPressCard longPress;
    PlayZone playZone;
    CardInput input;
    CardPicker cardPicker;
    PartPicker partPicker;
    CardPlayer player;

    /// The settings of all its parts, as fields of the screen itself.
    void VisitFields(engine::FieldVisitor& visit);

    /// When the screen is shown, which is after the first hand has been dealt.
    void HandleShown();
    /// Once a frame: the row's fit to its area, the play zone's overlay and the mark that a drag leaves on an enemy.
    void Update();

    void HandleHandChanged();
    void HandleCardDrawn(rules::CardPtr card);
    void HandleCardPlayed(rules::CardPtr card);
    void HandleShuffled();
    void HandleCardExhausted(rules::CardPtr card, battle::CardExhaustCause cause);

private:
    HudContext& _hud;
};

}  // namespace battle_screen
