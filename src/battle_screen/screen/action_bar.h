#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_settings.h"
#include "ui/screens/ui_input.h"

namespace battle_screen {

inline constexpr std::string_view EnemyTurnText = "敌人行动中…";

/// Real seconds from the start of a player turn in which no click or tap ends it. The enemies' whole round runs inside
/// the press that ends a turn, so the second half of a double click or double tap would otherwise end the next turn as
/// well, its hand unseen. The longest a new hand takes to fly in is 0.4 s (five staggered draws), so a press that means
/// the new turn comes later still.
inline constexpr double EndTurnGuardSeconds = ui::DoubleClickSeconds;

/// Whether a press this many seconds into the player's turn comes too soon to end it.
constexpr bool IsTooSoonToEndTurn(double secondsIntoTurn) {
    return secondsIntoTurn < EndTurnGuardSeconds;
}

/// "第 3 回合", or a dash before the first round.
std::string FormatRoundLabel(int round);

/// The end-turn and pause buttons, and the texts for the round, the energy, the piles and the hint.
class ActionBar {
public:
    base::Event<> EndTurnClicked;
    base::Event<> PauseClicked;

    ActionBar(const HudContext& hud, const HudSettings& settings) : _hud(hud), _settings(settings) {}

    void AdoptNextTurnButton(engine::Ref<engine::Button> button);
    void AdoptPauseButton(engine::Ref<engine::Button> button);
    /// For when the art's button has taken the place of the template's own.
    void HideCodeEndTurnButton() const;
    /// Starts and stops listening to the template's own end-turn button.
    void Subscribe();
    void Unsubscribe() { _endTurnListener.Reset(); }

    /// Starts the count of `SecondsIntoPlayerTurn`.
    void NotePlayerTurnStarted();
    /// Real seconds since the player's present turn began; endless before the screen has seen one begin.
    double SecondsIntoPlayerTurn() const;

    void RefreshActionBar(bool pausePageOpen) const;
    void RefreshRound() const;
    void RefreshEnergy() const;
    void RefreshPiles() const;
    void SetHint(std::string_view text) const;

    engine::Ref<engine::Button> NextTurnButton() const { return _battleNextTurnButton; }
    engine::Ref<engine::Button> PauseButton() const { return _battlePauseButton; }
    bool IsEndTurnListenerAttached() const { return bool(_endTurnListener); }
    bool IsPauseListenerAttached() const { return bool(_pauseListener); }

private:
    const HudContext& _hud;
    const HudSettings& _settings;
    engine::Ref<engine::Button> _battleNextTurnButton;
    engine::Ref<engine::Button> _battlePauseButton;
    base::Subscription _endTurnListener;
    base::Subscription _nextTurnListener;
    base::Subscription _pauseListener;
    std::optional<double> _playerTurnStartedAt;
};

}  // namespace battle_screen
