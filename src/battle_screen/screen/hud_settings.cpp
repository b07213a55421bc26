/*
 * Presents the screen's settings to a field visitor, one by one and in the order of their
 * declaration, each with its name as a string.
 */
#include "battle_screen/screen/hud_settings.h"

#include "battle_screen/units/enemy_slot_view.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace battle_screen {

// A field added to the struct needs a line here as well, or visitors do not learn of it. The
// string is separate from the member, so renaming the member alone leaves the name that the
// visitor sees unchanged.
void HudSettings::VisitFields(engine::FieldVisitor& visit) {
    visit("playerPanel", playerPanel);
    visit("playerHpBar", playerHpBar);
    visit("logHud", logHud);
    visit("enemyHpBarFrame", enemyHpBarFrame);
    visit("enemyHpBarFill", enemyHpBarFill);
    visit("playerPortraitSprite", playerPortraitSprite);
    visit("playerPortraitSelectedSprite", playerPortraitSelectedSprite);
    visit("enemyPortraitSprite", enemyPortraitSprite);
    visit("buttonSprite", buttonSprite);
    visit("buttonSpriteOnCardAndSlot", buttonSpriteOnCardAndSlot);
    visit("panelFrameSprite", panelFrameSprite);
    visit("battleArtTemplate", battleArtTemplate);
    visit("energyText", energyText);
    visit("drawPileText", drawPileText);
    visit("discardPileText", discardPileText);
    visit("roundText", roundText);
    visit("hintText", hintText);
    visit("endTurnButton", endTurnButton);
    visit("endTurnLabel", endTurnLabel);
    visit("intentGate", intentGate);
    visit("intentGateTimeout", intentGateTimeout);
}

}  // namespace battle_screen
