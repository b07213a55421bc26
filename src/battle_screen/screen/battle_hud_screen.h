/*
 * Holds the battle screen's references and collaborators, and hands itself to the latter as their
 * HudContext, through which they reach the fight, the deck and each other's services. OnCreate
 * wires them up and attaches the art; each showing then finds the battle, subscribes to it and
 * refreshes everything, and hiding drops the subscriptions again. Battle events pass through
 * Listen into the Handle methods, which leave the detailed work to the hand, the enemy row, the
 * action bar and the intent cover.
 */
#pragma once

#include <vector>

#include "battle_screen/hand/hand_side.h"
#include "battle_screen/screen/action_bar.h"
#include "battle_screen/screen/art_layer.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_diagnostics.h"
#include "battle_screen/screen/hud_settings.h"
#include "battle_screen/screen/intent_cover.h"
#include "battle_screen/screen/pause_page.h"
#include "battle_screen/screen/picker_widgets.h"
#include "battle_screen/screen/player_side.h"
#include "battle_screen/units/enemy_row.h"
#include "ui/screens/ui_screen_behaviour.h"

namespace battle {
// The fixed underlying type lets the enum be passed by value without its enumerators; it has to
// match the one in the full definition.
enum class BattleState : int;
}

namespace battle_screen {

/// The screen the player fights on. It finds the battle and routes its events to the collaborators that do the work.
/// It is cached and outlives its battle, and it holds the game clock at 0, so all its motion runs on real time.
class BattleHudScreen final : public ui::UIScreenBehaviour, public HudContext {
public:
    HudSettings settings;
    EnemyRowSettings enemySettings;

    /// The instance, open or cached; empty when there is none.
    static engine::Ref<BattleHudScreen> Live();

    ui::UIState State() const override { return {ui::UITimeMode::Paused, ui::UIInputMode::GameAndUI}; }
    void SetHandGapRatio(float ratio) { _hand.row.SetHandGapRatio(ratio); }
    bool IsIntentGateUp() const { return _cover.IsIntentGateUp(); }
    bool IsPausePageOpen() const { return _pausePage.IsOpen(); }
    const HandSide& Hand() const { return _hand; }
    const ArtLayer& Art() const { return _art; }
    const ActionBar& Actions() const { return _actionBar; }

    void VisitFields(engine::FieldVisitor& visit) override;

    // HudContext.

    engine::Ref<battle::FightManager> Fight() const override { return _fight; }
    engine::Ref<battle::DeckManager> Deck() const override { return _deck; }
    engine::Ref<battle::Combatant> Player() const override { return _player; }
    bool IsCombatPaused() const override;
    bool LogHud() const override { return settings.logHud; }
    const HudDiagnostics& Diagnostics() const override { return _diagnostics; }
    engine::Node& Root() const override { return Owner(); }
    engine::Ref<engine::Node> BattleArt() const override { return _art.BattleArt(); }
    engine::Ref<engine::Node> BoundPlayerNode() const override { return _art.Hoisted(VisualPlayerNodeName); }
    engine::Ref<engine::Node> IntentGateTransform() const override { return settings.intentGate; }
    engine::Ref<engine::Label> DrawPileText() const override { return settings.drawPileText; }
    engine::Ref<engine::Label> DiscardPileText() const override { return settings.discardPileText; }
    engine::Ref<EnemySlotView> PlayerPanel() const override { return settings.playerPanel; }
    const engine::Sprite* EnemyPortraitSprite() const override { return settings.enemyPortraitSprite; }
    const PickerWidgets& Widgets() const override { return _widgets; }
    void SetHint(std::string_view text) override { _actionBar.SetHint(text); }
    void RefreshEnergy() override { _actionBar.RefreshEnergy(); }
    void RefreshPiles() override { _actionBar.RefreshPiles(); }
    void RefreshPlayerPortrait() override { _playerSide.RefreshPlayerPortrait(_hand.selection.HasLiftedCard()); }
    void WatchPlayer() override { _art.WatchPlayer(); }
    const std::vector<engine::Ref<EnemySlotView>>& EnemyViews() const override { return _enemies.EnemyViews(); }
    void HandleEnemyClicked(engine::Ref<EnemySlotView> slot) override { _hand.input.HandleEnemyClicked(slot); }
    void RefreshHandPlayability() override { _hand.row.RefreshHandPlayability(); }

private:
    void OnCreate() override;
    void OnBeforeShow(const ui::ScreenArgs& args) override;
    void OnUpdate() override;
    void OnAfterHide() override;
    void OnDispose() override { Unsubscribe(); }
    void OnDestroy() override;

    void ConnectCollaborators();
    // Searches the scene for the fight and the deck only where the reference is empty. The player
    // is taken from the fight on each call, and stays as it was when the fight has none.
    void FindBattleObjects();
    void ApplyHandCardSize();
    void BuildSlots();
    // Drops the old subscriptions first, so a second showing does not run a handler twice. Without
    // a fight or a deck, the events of that one are skipped.
    void Subscribe();
    // Keeps the subscription in _battleEvents and runs the handler inside TryStep. The body is in
    // the .cpp, so only code there can use it.
    template <class... Args, class Handler>
    void Listen(base::Event<Args...>& event, Handler handler);
    void Unsubscribe();

    // Does not rebind the enemy slots; its callers run BindEnemies first.
    void RefreshEverything();
    void RefreshActionBar() { _actionBar.RefreshActionBar(_pausePage.IsOpen()); }
    void PutCardsDown();
    // Leaves the three battle references alone, since OnBeforeShow looks for new ones; the reason
    // goes into the log lines.
    void LeaveBattle(std::string_view why);

    void HandleBattleStarted();
    // Clears the selection and sets the hint only while the battle is undecided, refreshes in
    // either case, and arms the intent gate only for the player's turn.
    void HandleTurnStarted(engine::Ref<battle::Combatant> actor);
    void HandleBattleEnded(battle::BattleState state);
    void HandlePauseChanged(bool paused);
    void HandleEnergyChanged();
    // Each refusal logs its own warning. Cards are put down before the deck ends the turn, so no
    // selection is carried into it.
    void HandleEndTurnClicked();

    engine::Ref<battle::FightManager> _fight;
    engine::Ref<battle::DeckManager> _deck;
    engine::Ref<battle::Combatant> _player;

    PickerWidgets _widgets;
    // The collaborators get *this while the screen is still being built: their constructors may
    // keep the reference but must not use members declared further down. The settings come earlier
    // and already exist.
    PlayerSide _playerSide{*this, settings};
    ArtLayer _art{*this, settings};
    ActionBar _actionBar{*this, settings};
    IntentCover _cover{*this, settings};
    PausePage _pausePage{*this};
    EnemyRow _enemies{*this, enemySettings};
    HandSide _hand{*this};
    HudDiagnostics _diagnostics{*this};
    // Declared last and so destroyed first, which ends the subscriptions before the collaborators
    // their handlers call are gone.
    std::vector<base::Subscription> _battleEvents;
};

}  // namespace battle_screen
