#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "ui/screens/double_click.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace battle {
class Combatant;
class DeckManager;
class FightManager;
}  // namespace battle

namespace battle_screen {

class EnemySlotView;
class HudDiagnostics;
class PickerWidgets;

/// The battle screen as its collaborators see it. They are members of the screen, so they may keep a reference to
/// this; the battle's objects come and go, so they ask for those each time.
class HudContext {
public:
    // The battle. Each may be missing or destroyed.

    virtual engine::Ref<battle::FightManager> Fight() const = 0;
    virtual engine::Ref<battle::DeckManager> Deck() const = 0;
    virtual engine::Ref<battle::Combatant> Player() const = 0;
    virtual bool IsCombatPaused() const = 0;

    // The log.

    /// Whether the informational lines are written.
    virtual bool LogHud() const = 0;
    /// Writes the line behind the screen's tag, if `LogHud`.
    void Info(std::string_view line) const;
    /// Where a held press of one of the screen's controls leaves its line, through `Info`, in these words.
    ui::HeldPressLog HeldPresses(std::string what = {}) const;
    /// Writes the warning behind the screen's tag, whatever `LogHud` says.
    void Warn(std::string_view line) const;
    virtual const HudDiagnostics& Diagnostics() const = 0;

    // The screen's nodes and art. All but the root may be missing.

    /// The screen's own node, which covers the canvas.
    virtual engine::Node& Root() const = 0;
    /// The art instance at the very bottom of the screen.
    virtual engine::Ref<engine::Node> BattleArt() const = 0;
    /// The art's "Player" node, which hosts the player's panel.
    virtual engine::Ref<engine::Node> BoundPlayerNode() const = 0;
    virtual engine::Ref<engine::Node> IntentGateTransform() const = 0;
    virtual engine::Ref<engine::Label> DrawPileText() const = 0;
    virtual engine::Ref<engine::Label> DiscardPileText() const = 0;
    virtual engine::Ref<EnemySlotView> PlayerPanel() const = 0;
    virtual const engine::Sprite* EnemyPortraitSprite() const = 0;
    /// Makes the labels and buttons of panels built in code.
    virtual const PickerWidgets& Widgets() const = 0;

    // Redrawing.

    /// The empty text clears the hint.
    virtual void SetHint(std::string_view text) = 0;
    virtual void RefreshEnergy() = 0;
    virtual void RefreshPiles() = 0;
    virtual void RefreshPlayerPortrait() = 0;
    /// Points the art's health bar and hurt shake at the present player. Calling it again is harmless.
    virtual void WatchPlayer() = 0;

    // Between the hand and the enemy row, which do not know each other.

    /// In row order.
    virtual const std::vector<engine::Ref<EnemySlotView>>& EnemyViews() const = 0;
    virtual void HandleEnemyClicked(engine::Ref<EnemySlotView> slot) = 0;
    virtual void RefreshHandPlayability() = 0;

protected:
    ~HudContext() = default;
};

/// Opens every log line of the battle screen.
inline constexpr std::string_view HudTag = "[战斗HUD] ";

}  // namespace battle_screen
