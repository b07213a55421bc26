#include "battle_screen/screen/battle_hud_screen.h"

#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/art_hosts.h"
#include "battle_screen/screen/flight_control.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/assets/field_visitor.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "ui/manager/ui_manager.h"
#include "ui/screens/screen_ids.h"

namespace battle_screen {

using base::Format;
using battle::BattleState;
using battle::Combatant;
using engine::Ref;
using rules::CardPtr;

Ref<BattleHudScreen> BattleHudScreen::Live() {
    if (!ui::UIManager::HasInstance()) return {};
    return ui::UIManager::Instance()->Get<BattleHudScreen>(ui::ScreenIds::BattleHud);
}

void BattleHudScreen::VisitFields(engine::FieldVisitor& visit) {
    UIScreenBehaviour::VisitFields(visit);
    settings.VisitFields(visit);
    enemySettings.VisitFields(visit);
    _hand.VisitFields(visit);
}

bool BattleHudScreen::IsCombatPaused() const {
    return _fight && _fight->IsPaused();
}

void BattleHudScreen::OnCreate() {
    ConnectCollaborators();
    FindBattleObjects();
    ApplyHandCardSize();
    _playerSide.ApplyPlayerPanelScale();
    _playerSide.ApplyEnemyHealthBarArt();
    RefreshPlayerPortrait();
    _playerSide.LogPortraitWiring();
    // These three come before the art, which keeps its own buttons, fonts and node names.
    _playerSide.ApplyButtonSprite();
    _playerSide.ApplyFont();
    _playerSide.ApplyCombatHudScale();
    _art.AttachBattleArt(_actionBar);
    _art.BindPlayerImageShake();
    _playerSide.HidePlayerHpBarRowArt();
    BindBattleHudArtNodes(*this, settings, _art);
    RefreshActionBar();
    RefreshPiles();
    BuildSlots();
}

void BattleHudScreen::ConnectCollaborators() {
    _widgets = {settings.buttonSprite, settings.panelFrameSprite, settings.hintText};
    _actionBar.EndTurnClicked.Subscribe([this] { HandleEndTurnClicked(); }).Detach();
    _actionBar.PauseClicked.Subscribe([this] { _pausePage.HandlePauseClicked(); }).Detach();
    _pausePage.Opening.Subscribe([this] { PutCardsDown(); }).Detach();
    _pausePage.Changed.Subscribe([this] { RefreshActionBar(); }).Detach();
}

void BattleHudScreen::FindBattleObjects() {
    if (!_fight) _fight = engine::Scenes::FindFirst<battle::FightManager>();
    if (!_deck) _deck = engine::Scenes::FindFirst<battle::DeckManager>();
    if (_fight && _fight->Player()) _player = _fight->Player();
    constexpr std::string_view notFound = "【没找到】";
    Info(Format("战斗对象：FightManager={}　DeckManager={}　玩家={}", NameOr(_fight, notFound), NameOr(_deck, notFound),
                NameOr(_player, notFound)));
}

void BattleHudScreen::ApplyHandCardSize() {
    if (const auto card = RectOf(_hand.row.settings.cardTemplate))
        card->transform.size = {HandCardWidth, HandCardHeight};
}

void BattleHudScreen::BuildSlots() {
    if (const auto card = RectOf(_hand.row.settings.cardTemplate)) card->SetActive(false);
    if (const auto slot = RectOf(enemySettings.enemySlotTemplate)) {
        slot->SetActive(false);
        _enemies.BindEnemies();
    }
}

void BattleHudScreen::OnBeforeShow(const ui::ScreenArgs&) {
    // A battle that follows within the fade-out finds the screen as the last one left it.
    if (!_fight) LeaveBattle("换了一场战斗");
    FindBattleObjects();
    Subscribe();
    _enemies.BindEnemies();
    RefreshEverything();
    _hand.HandleShown();
    _cover.ArmIntentGate("界面打开");
}

void BattleHudScreen::OnUpdate() {
    if (engine::Input::WasMousePressed()) _hand.longPress.CloseLongPressCard();
    _enemies.FollowCanvasSize();
    _hand.Update();
    _pausePage.KeepOnTop();
    if (_cover.IsIntentGateUp()) _cover.ArmIntentGate("每帧复检");
}

void BattleHudScreen::OnAfterHide() {
    LeaveBattle("界面隐藏");
}

void BattleHudScreen::OnDestroy() {
    Unsubscribe();
    _pausePage.ClosePausePageIfOpen("界面销毁");
    _hand.partPicker.ClosePartPicker();
}

void BattleHudScreen::LeaveBattle(std::string_view why) {
    Unsubscribe();
    _pausePage.ClosePausePageIfOpen(why);
    PutCardsDown();
    ClearFlights(*this, why);
}

template <class... Args, class Handler>
void BattleHudScreen::Listen(base::Event<Args...>& event, Handler handler) {
    // The battle raises its events in the middle of its own work, which a fault in the picture must not break off.
    _battleEvents.push_back(event.Subscribe(
        [handler](Args... args) { TryStep("界面没跟上这一步（战斗不受影响）：", [&] { handler(args...); }); }));
}

void BattleHudScreen::Subscribe() {
    Unsubscribe();
    WatchPlayer();
    _actionBar.Subscribe();
    if (_fight) {
        Listen(_fight->TurnStarted, [this](Ref<Combatant> actor) { HandleTurnStarted(actor); });
        // Only by now has the deck opened the turn, so that cards kept from the last one are playable.
        Listen(_fight->PlayerTurnStarted, [this](Ref<Combatant>) { HandleEnergyChanged(); });
        Listen(_fight->BattleEnded, [this](BattleState state) { HandleBattleEnded(state); });
        Listen(_fight->BattleStarted, [this] { HandleBattleStarted(); });
        Listen(_fight->PauseChanged, [this](bool paused) { HandlePauseChanged(paused); });
    }
    if (_deck) {
        Listen(_deck->HandChanged, [this] { _hand.HandleHandChanged(); });
        Listen(_deck->EnergyChanged, [this](int) { HandleEnergyChanged(); });
        Listen(_deck->CardDrawn, [this](CardPtr card) { _hand.HandleCardDrawn(card); });
        Listen(_deck->CardPlayed, [this](CardPtr card) { _hand.HandleCardPlayed(card); });
        Listen(_deck->Shuffled, [this] { _hand.HandleShuffled(); });
        Listen(_deck->CardExhausted,
               [this](CardPtr card, battle::CardExhaustCause cause) { _hand.HandleCardExhausted(card, cause); });
    }
}

void BattleHudScreen::Unsubscribe() {
    _art.UnwatchPlayer();
    _actionBar.Unsubscribe();
    _battleEvents.clear();
}

void BattleHudScreen::RefreshEverything() {
    _hand.row.RefreshHand();
    RefreshEnergy();
    RefreshPiles();
    RefreshActionBar();
    _hand.selection.RefreshTargetHighlights();
    _art.RefreshBattleHealthBar();
    RefreshPlayerPortrait();
}

void BattleHudScreen::PutCardsDown() {
    _hand.selection.ClearSelection();
    _hand.selection.SetFocused({});
    _hand.longPress.CloseLongPressCard();
}

void BattleHudScreen::HandleBattleStarted() {
    // A screen that was shown before the fight started has not met the player yet.
    if (!_player) FindBattleObjects();
    _enemies.BindEnemies();
    RefreshEverything();
    _cover.ArmIntentGate("开战");
}

void BattleHudScreen::HandleTurnStarted(Ref<Combatant> actor) {
    // An earlier subscriber may have decided the battle, and the result has to stay in the hint.
    if (_fight && !_fight->IsBattleOver()) {
        _hand.selection.ClearSelection();
        SetHint(_fight->IsPlayerTurn() ? "" : EnemyTurnText);
    }
    _enemies.BindEnemies();
    RefreshEverything();
    if (!actor || !actor->IsPlayer()) return;
    _cover.ArmIntentGate(Format("第 {} 回合", _fight ? _fight->RoundNumber() : 0));
}

void BattleHudScreen::HandleBattleEnded(BattleState state) {
    PutCardsDown();
    SetHint(state == BattleState::Victory ? "战斗胜利！" : "战斗失败…");
    RefreshActionBar();
    _cover.HideIntentGate("战斗结束");
    Info(Format("战斗结束（{}），HUD 停止接收出牌。", state));
}

void BattleHudScreen::HandlePauseChanged(bool paused) {
    // A card let go while the fight was held was refused, and that refusal told the whole hand it could not be played.
    // Every way out of a pause resumes the fight, so this is the one place that gives the hand back.
    if (!paused) RefreshHandPlayability();
}

void BattleHudScreen::HandleEnergyChanged() {
    RefreshEnergy();
    RefreshHandPlayability();
}

void BattleHudScreen::HandleEndTurnClicked() {
    Info("点了结束回合。" + _diagnostics.DescribeDeckState());
    if (!_deck) return Warn("结束回合被忽略：牌组是空的（DeckManager 没找到）。");
    if (!_fight) return Warn("结束回合被忽略：战斗管理器是空的。");
    if (_fight->IsBattleOver()) return Warn(Format("结束回合被忽略：战斗已结束（{}）。", _fight->State()));
    if (!_fight->IsPlayerTurn()) {
        return Warn(Format("结束回合被忽略：现在不是玩家回合（{} R{}）。", _fight->State(), _fight->RoundNumber()));
    }
    PutCardsDown();
    _deck->EndPlayerTurn();
    Info("回合已交给牌组。" + _diagnostics.DescribeDeckState());
}

}  // namespace battle_screen
