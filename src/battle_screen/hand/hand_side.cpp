/*
 * Builds the parts of the hand and routes each deck event to them. A change of hand runs in a
 * fixed order round the flights' snapshot: the old one is read, the row is rebound, and a new one
 * is taken. The other events refresh the counters they affect and offer the card to its flight.
 */
#include "battle_screen/hand/hand_side.h"

#include "battle_screen/screen/hud_context.h"

namespace battle_screen {

// Members are built in the header's order, whatever the order here, so a part's constructor may
// store `*this` but must not use a part declared after it.
HandSide::HandSide(HudContext& hud)
    : row(hud, *this),
      flights(hud, row),
      selection(hud, *this),
      longPress(hud, row),
      playZone(hud, row),
      input(hud, *this),
      cardPicker(hud, *this),
      partPicker(hud, *this),
      player(hud, *this),
      _hud(hud) {}

void HandSide::VisitFields(engine::FieldVisitor& visit) {
    row.settings.VisitFields(visit);
    flights.settings.VisitFields(visit);
    playZone.settings.VisitFields(visit);
}

void HandSide::HandleShown() {
    flights.CaptureHandSnapshot();
}

void HandSide::Update() {
    row.FollowAreaWidth();
    playZone.UpdatePlayZoneHint();
    selection.UpdateDragHoverCleanup();
}

void HandSide::HandleHandChanged() {
    // First, while the snapshot still says where the cards were.
    flights.TryStartMassDiscardFlights();
    row.RefreshHand();
    _hud.RefreshPiles();
    // After the refresh, so that the next change starts from the row as it now stands.
    flights.CaptureHandSnapshot();
}

void HandSide::HandleCardDrawn(rules::CardPtr card) {
    _hud.RefreshPiles();
    flights.TryStartDrawFlight(card);
}

void HandSide::HandleCardPlayed(rules::CardPtr card) {
    _hud.RefreshPiles();
    _hud.RefreshEnergy();
    flights.TryStartDiscardFlight(card);
}

void HandSide::HandleShuffled() {
    _hud.RefreshPiles();
}

void HandSide::HandleCardExhausted(rules::CardPtr card, battle::CardExhaustCause cause) {
    flights.TryStartExhaustFlight(card, cause);
}

}  // namespace battle_screen
