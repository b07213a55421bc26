/*
 * Makes the folder's component classes known to the engine and puts its process-wide state back to
 * empty. The two functions do not call each other and share nothing.
 */
#include "battle_screen/module.h"

#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/card_flight_view.h"
#include "battle_screen/screen/battle_hud_launcher.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/screen/card_art_reader.h"
#include "battle_screen/screen/hint_plate.h"
#include "battle_screen/units/buff_bar_view.h"
#include "battle_screen/units/buff_icon_cell.h"
#include "battle_screen/units/buff_tooltip_view.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "battle_screen/units/hurt_feedback.h"
#include "battle_screen/units/hurt_shake.h"

namespace battle_screen {

// A new component has to join one of these lists before an asset file can name it. The split into
// three calls only groups them.
void RegisterClasses() {
    engine::RegisterClasses<CardView, CardFlightView>();
    engine::RegisterClasses<BuffBarView, BuffIconCell, BuffTooltipView, EnemySlotView, HurtFeedback, RectHurtShake>();
    engine::RegisterClasses<BattleHudLauncher, BattleHudScreen, CardArtReader, HintPlate>();
}

void ResetStatics() {
    CardFace::ResetStatics();
    CardFaceTemplate::ResetStatics();
    CardFlightView::ResetStatics();
    BuffTooltipView::ResetStatics();
    // Two null arguments drop the health bar art that enemy slots share.
    EnemySlotView::SetHealthBarArt(nullptr, nullptr);
    HudDiagnostics::ResetStatics();
}

}  // namespace battle_screen
