#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_settings.h"

namespace engine {
struct PointerEvent;
}

namespace battle_screen {

inline constexpr std::string_view EnemyTurnText = "敌人行动中…";

/// "第 3 回合", or a dash before the first round.
std::string FormatRoundLabel(int round);

/// What a press of 结束回合 does in this round of this fight, as the double-click rule compares it.
std::string EndTurnMeaning(int fightId, int round);

/// The end-turn and pause buttons, and the texts for the round, the energy, the piles and the hint.
///
/// The enemies' whole round runs inside the press that ends a turn, so the second half of a double click or double tap
/// on 结束回合 would end the next turn as well, its hand unseen: both end-turn buttons ask `ui::DoubleClickRule`, to
/// which ending another turn is another thing.
class ActionBar {
public:
    base::Event<> EndTurnClicked;
    base::Event<> PauseClicked;

    ActionBar(const HudContext& hud, const HudSettings& settings) : _hud(hud), _settings(settings) {}
    ActionBar(const ActionBar&) = delete;
    ActionBar& operator=(const ActionBar&) = delete;
    /// The buttons may outlive the bar by a moment; they stop asking it.
    ~ActionBar();

    void AdoptNextTurnButton(engine::Ref<engine::Button> button);
    void AdoptPauseButton(engine::Ref<engine::Button> button);
    /// For when the art's button has taken the place of the template's own.
    void HideCodeEndTurnButton() const;
    /// Starts and stops listening to the template's own end-turn button.
    void Subscribe();
    void Unsubscribe() { _endTurnListener.Reset(); }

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
    /// Makes an end-turn button ask the double-click rule before it acts.
    void GuardEndTurn(engine::Button& button);
    bool AcceptsEndTurnPress(const engine::PointerEvent& event) const;

    const HudContext& _hud;
    const HudSettings& _settings;
    engine::Ref<engine::Button> _battleNextTurnButton;
    engine::Ref<engine::Button> _battlePauseButton;
    base::Subscription _endTurnListener;
    base::Subscription _nextTurnListener;
    base::Subscription _pauseListener;
};

}  // namespace battle_screen
