#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/event.h"
#include "battle_screen/screen/hud_support.h"
#include "ui/hooks/reward_gate.h"

namespace battle_screen {

constexpr bool ShouldOpenPausePage(bool pageAlreadyOpen, bool fightAlive, bool battleOver) {
    return fightAlive && !pageAlreadyOpen && !battleOver;
}

constexpr bool ShouldRequestSaveOnce(bool alreadyRequested) {
    return !alreadyRequested;
}

constexpr bool ShouldLoadTitlePage(bool titlePageRegistered, bool hasRun) {
    return titlePageRegistered && hasRun;
}

/// Also the caption of the action's button.
std::string RewardExitActionName(ui::RewardExitAction action);

// Each tells in `reason` what it did, or why it could not.
bool TryRestartCurrentBattle(std::string& reason);
bool TryReturnToMainMenu(std::string& reason);

/// The page that holds the fight still and offers to go on, to restart or to leave. It is built when first opened, and
/// does nothing at all while the reward panel is open.
class PausePage {
public:
    /// Before the fight is paused.
    base::Event<> Opening;
    /// The page has opened or closed.
    base::Event<> Changed;

    explicit PausePage(const HudContext& hud) : _hud(hud) {}

    bool IsOpen() const { return _pausePageOpen; }
    void HandlePauseClicked();
    /// So that a battle is never left paused without its screen.
    void ClosePausePageIfOpen(std::string_view why);
    /// Puts the open page back over whatever has been added to the screen since.
    void KeepOnTop() const;

private:
    using Action = ui::RewardExitAction;

    void EnsurePausePage();
    void OpenPausePage();
    void ClosePausePage();
    void SetPauseHint(std::string_view text) const;
    std::string DescribeBattleSeed() const;

    void HandlePauseResumeClicked();
    void HandlePauseRestartClicked();
    void HandlePauseReturnToMenuClicked();
    bool BlockedByRewardGate(Action action);
    void WarnPauseActionOnce(Action action, std::string_view why);

    const HudContext& _hud;
    engine::Ref<engine::Node> _pausePage;
    engine::Ref<engine::Label> _pauseHintText;
    bool _pausePageOpen = false;
    bool _saveRequestedThisPause = false;
    WarningLatch _warnedPausePageBuildFailed;
    std::map<Action, WarningLatch> _warnedRewardGate;
    std::map<Action, WarningLatch> _warnedUnavailable;
};

}  // namespace battle_screen
