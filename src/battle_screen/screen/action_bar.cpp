#include "battle_screen/screen/action_bar.h"

#include <limits>

#include "base/format.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "engine/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace battle_screen {

using engine::Ref;

namespace {

constexpr const char* NoValue = "—";

void SetText(Ref<engine::Label> label, std::string_view text) {
    if (label) label->text = text;
}

void SetInteractable(Ref<engine::Button> button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

std::string FormatRoundLabel(int round) {
    return round > 0 ? base::Format("第 {} 回合", round) : NoValue;
}

void ActionBar::AdoptNextTurnButton(Ref<engine::Button> button) {
    _battleNextTurnButton = button;
    _nextTurnListener = button->Clicked.Subscribe([this] { EndTurnClicked.Raise(); });
}

void ActionBar::AdoptPauseButton(Ref<engine::Button> button) {
    _battlePauseButton = button;
    _pauseListener = button->Clicked.Subscribe([this] { PauseClicked.Raise(); });
}

void ActionBar::HideCodeEndTurnButton() const {
    if (!_settings.endTurnButton) return;
    _settings.endTurnButton->Owner().SetActive(false);
    _hud.Info("视觉层的「NextTurn」已接管结束回合，代码画的那个按钮已隐藏。");
}

void ActionBar::Subscribe() {
    if (!_settings.endTurnButton) return;
    _endTurnListener = _settings.endTurnButton->Clicked.Subscribe([this] { EndTurnClicked.Raise(); });
}

void ActionBar::NotePlayerTurnStarted() {
    _playerTurnStartedAt = engine::Clock::RealTime();
}

double ActionBar::SecondsIntoPlayerTurn() const {
    if (!_playerTurnStartedAt) return std::numeric_limits<double>::infinity();
    return engine::Clock::RealTime() - *_playerTurnStartedAt;
}

void ActionBar::RefreshActionBar(bool pausePageOpen) const {
    const Ref<battle::FightManager> fight = _hud.Fight();
    const bool over = !fight || fight->IsBattleOver();
    const bool playerTurn = !over && fight->IsPlayerTurn();
    const bool mayEndTurn = playerTurn && !_hud.IsCombatPaused();
    SetInteractable(_settings.endTurnButton, mayEndTurn);
    SetInteractable(_battleNextTurnButton, mayEndTurn);
    SetInteractable(_battlePauseButton, !over && !pausePageOpen);
    SetText(_settings.endTurnLabel, fight && over ? "战斗结束" : playerTurn ? "结束回合" : EnemyTurnText);
    RefreshRound();
}

void ActionBar::RefreshRound() const {
    SetText(_settings.roundText, FormatRoundLabel(_hud.Fight() ? _hud.Fight()->RoundNumber() : 0));
}

void ActionBar::RefreshEnergy() const {
    const Ref<battle::DeckManager> deck = _hud.Deck();
    SetText(_settings.energyText, deck ? base::Format("{}/{}", deck->Energy(), deck->MaxEnergy()) : NoValue);
}

void ActionBar::RefreshPiles() const {
    const Ref<battle::DeckManager> deck = _hud.Deck();
    if (!deck) return;
    SetText(_settings.drawPileText, std::to_string(deck->DrawPileCount()));
    SetText(_settings.discardPileText, std::to_string(deck->DiscardPileCount()));
}

void ActionBar::SetHint(std::string_view text) const {
    SetText(_settings.hintText, text);
}

}  // namespace battle_screen
