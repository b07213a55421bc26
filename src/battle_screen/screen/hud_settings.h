#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
class Template;
}  // namespace engine

namespace battle_screen {

class EnemySlotView;

/// What the screen's template wires for the player's side, the art and the action bar. Any reference may be empty.
struct HudSettings {
    engine::Ref<EnemySlotView> playerPanel;
    /// The player's health row: a bar drawn in plain colours, and the number "Hp".
    engine::Ref<engine::Node> playerHpBar;
    /// On by default: in a silent log, a screen that is not connected looks like no screen at all.
    bool logHud = true;

    // Art. Whatever is left empty keeps its plain colour.
    const engine::Sprite* enemyHpBarFrame = nullptr;
    const engine::Sprite* enemyHpBarFill = nullptr;
    const engine::Sprite* playerPortraitSprite = nullptr;
    /// Shown while a hand card is lifted.
    const engine::Sprite* playerPortraitSelectedSprite = nullptr;
    /// For enemies without a portrait of their own.
    const engine::Sprite* enemyPortraitSprite = nullptr;
    const engine::Sprite* buttonSprite = nullptr;
    bool buttonSpriteOnCardAndSlot = true;
    /// The edge of the pause page's and the pickers' panels.
    const engine::Sprite* panelFrameSprite = nullptr;
    const engine::Template* battleArtTemplate = nullptr;

    engine::Ref<engine::Label> energyText;
    engine::Ref<engine::Label> drawPileText;
    engine::Ref<engine::Label> discardPileText;
    engine::Ref<engine::Label> roundText;
    /// The only place where refusals and the battle's result show.
    engine::Ref<engine::Label> hintText;
    /// Hidden when the art has a button of its own.
    engine::Ref<engine::Button> endTurnButton;
    engine::Ref<engine::Label> endTurnLabel;
    /// Covers the screen until every enemy has its intent.
    engine::Ref<engine::Node> intentGate;
    /// Real seconds after which the cover is forced open; 0 for never.
    float intentGateTimeout = 1.5f;

    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace battle_screen
