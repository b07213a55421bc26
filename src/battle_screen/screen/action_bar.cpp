/*
 * Turns presses of the end-turn and pause buttons into two events, and writes the fight's and the
 * deck's present state into the labels. A turn can be ended from the template's button or from the
 * art's; both raise the same event behind the same double-click guard. The refresh methods keep no
 * copy of the state but read it anew from the context, so a label stays as it was until its
 * refresh is called. Labels and buttons that the settings leave empty are skipped.
 */
#include "battle_screen/screen/action_bar.h"

#include "base/format.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/screens/double_click.h"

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

// Round 0 means that no round has begun and gives the dash; 3 gives "第 3 回合".
std::string FormatRoundLabel(int round) {
    return round > 0 ? base::Format("第 {} 回合", round) : NoValue;
}

// The fight's id is part of the text, so round 1 of a new fight differs from round 1 of the one
// before.
std::string EndTurnMeaning(int fightId, int round) {
    return base::Format("结束第 {} 回合（战斗 #{}）", round, fightId);
}

// The guards capture this bar, so they are taken off both end-turn buttons. The pause button was
// given none.
ActionBar::~ActionBar() {
    for (const Ref<engine::Button>& button : {_settings.endTurnButton, _battleNextTurnButton}) {
        if (button) button->acceptsClick = nullptr;
    }
}

void ActionBar::GuardEndTurn(engine::Button& button) {
    button.acceptsClick = [this](const engine::PointerEvent& event) { return AcceptsEndTurnPress(event); };
}

bool ActionBar::AcceptsEndTurnPress(const engine::PointerEvent& event) const {
    // Read from the fight whenever it is called: in fight 7 the same button means "结束第 2 回合（战斗
    // #7）" and, one round later, "结束第 3 回合（战斗 #7）".
    const auto meaning = [this] {
        const Ref<battle::FightManager> fight = _hud.Fight();
        return fight ? EndTurnMeaning(fight.InstanceId(), fight->RoundNumber()) : "结束回合（没有战斗）";
    };
    // Not a fault: a double click whose first half has just ended the last turn. Ending this one too would throw
    // away a hand the player has not seen.
    ui::HeldPressLog log = _hud.HeldPresses("结束回合");
    log.why = [](const std::string&, const ui::HeldPress&) { return "上一下按的不是这一回合的结束回合"; };
    return ui::DoubleClickRule::Allows(event, meaning, log);
}

// The button must not be empty, as it is dereferenced at once.
void ActionBar::AdoptNextTurnButton(Ref<engine::Button> button) {
    _battleNextTurnButton = button;
    GuardEndTurn(*button);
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
    GuardEndTurn(*_settings.endTurnButton);
}

void ActionBar::RefreshActionBar(bool pausePageOpen) const {
    const Ref<battle::FightManager> fight = _hud.Fight();
    // No fight counts as over, which also keeps the next line from reaching through an empty
    // reference.
    const bool over = !fight || fight->IsBattleOver();
    const bool playerTurn = !over && fight->IsPlayerTurn();
    const bool mayEndTurn = playerTurn && !_hud.IsCombatPaused();
    SetInteractable(_settings.endTurnButton, mayEndTurn);
    SetInteractable(_battleNextTurnButton, mayEndTurn);
    // Unlike ending a turn, pausing stays possible during the enemies' turn.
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

// Without a deck the counts keep their last text, whereas the energy falls back to the dash.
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
