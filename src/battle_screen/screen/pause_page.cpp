/*
 * Runs the pause page, from the click that opens it to the button that leaves it. Opening builds
 * the page on first use, then freezes the combat and the card flights; closing hides the page and
 * undoes both. Later openings reuse the same page. The pause click and the page's buttons first
 * pass the reward gate, which can swallow them. An opening that fails goes through the normal
 * close, so the fight is not left frozen.
 */
#include "battle_screen/screen/pause_page.h"

#include "battle/fight/fight_manager.h"
#include "battle_screen/screen/flight_control.h"
#include "battle_screen/screen/hud_diagnostics.h"
#include "battle_screen/screen/picker_widgets.h"
#include "engine/widgets/builders.h"
#include "run/state/run_state.h"
#include "ui/hooks/run_save_hook.h"
#include "ui/scenes/scene_flow.h"

namespace battle_screen {

using base::Format;
using engine::Node;
using engine::Ref;

namespace {

// The title is row 0, the three buttons are rows 1 to 3 and the hint is row 4. Adding a row means
// raising this count, which also sizes the panel.
constexpr int PauseRowCount = 5;
constexpr int TitleFontSize = 26;
constexpr int HintFontSize = 18;
constexpr engine::Color VeilColor{0, 0, 0, 0.82f};
constexpr engine::Color PanelColor{0.05f, 0.06f, 0.09f, 0.97f};
constexpr engine::Color HintColor{1, 0.82f, 0.5f, 1};

Ref<Node> MakeBackdrop(Ref<Node> parent, std::string name, const engine::Transform& place, engine::Color color) {
    const auto image = engine::MakeImage(parent, std::move(name), place, color);
    // Catches the pointer, so a click beside the buttons does not reach the battle behind the
    // page.
    image->pointerTarget = true;
    return &image->Owner();
}

// Returns false so that a caller can log and leave in one statement.
bool FailToReturn(std::string_view how, const std::string& reason) {
    base::LogWarning("{}暂停页：返回主界面{} —— {}", HudTag, how, reason);
    return false;
}

}  // namespace

std::string RewardExitActionName(ui::RewardExitAction action) {
    switch (action) {
        case ui::RewardExitAction::OpenPausePage: return "打开暂停页";
        case ui::RewardExitAction::ResumeBattle: return "继续游戏";
        case ui::RewardExitAction::RestartBattle: return "重新开始本场战斗";
        case ui::RewardExitAction::ReturnToMainMenu: return "返回主界面";
    }
    // Reached only by a value outside the named ones, which is then printed as it is.
    return Format("{}", action);
}

bool TryRestartCurrentBattle(std::string& reason) {
    reason = "重新开始本场战斗还不可用：暂停页还不能载入「战斗开始快照」。";
    return false;
}

// Fills in the reason on success as well as on failure. True means that the load was requested
// without an exception, not that the title page is already showing.
bool TryReturnToMainMenu(std::string& reason) {
    const std::string_view title = ui::SceneFlow::TitlePageScene;
    const bool hasRun = run::RunState::HasRun();
    if (!ShouldLoadTitlePage(ui::SceneFlow::IsRegistered(title), hasRun)) {
        // A missing run is reported first: if there is no run and the scene is not registered
        // either, the message speaks of the run.
        reason = hasRun ? Format("场景「{}」不在场景列表里（或者名字拼错了），不切场景。", title)
                        : "这一局还没开始（或者已经结束）—— 没有可回去的进度，不切标题页。";
        return FailToReturn(hasRun ? "失败" : "被拒绝", reason);
    }
    // An exception from the load becomes an ordinary failure, so the page stays usable and can
    // show a hint.
    if (const auto failure = base::Attempt([&] { ui::SceneFlow::LoadDirect(title); })) {
        reason = Format("加载标题页「{}」时抛异常（{}）。", title, failure->Text());
        return FailToReturn("失败", reason);
    }
    reason = Format("已请求加载标题页「{}」。", title);
    base::LogInfo("{}暂停页：返回主界面 → {}", HudTag, reason);
    return true;
}

void PausePage::EnsurePausePage() {
    if (_pausePage) return;
    const PickerWidgets& widgets = _hud.Widgets();
    const auto rowY = [](int row) { return PickerRowY(row, PauseRowCount); };
    const Ref<Node> page = MakeBackdrop(&_hud.Root(), "PausePage", engine::place::Stretched(), VeilColor);
    // Hidden before anything is put on it, so a build that fails midway leaves nothing on view.
    page->SetActive(false);
    const Ref<Node> panel = MakeBackdrop(
        page, "Panel", engine::place::Centred({}, {PickerWidth, PickerPanelHeight(PauseRowCount)}), PanelColor);
    widgets.FramePanel(panel);

    const auto addButton = [&](int row, std::string name, Action action, void (PausePage::*handle)()) {
        const auto button = widgets.MakePickerButton(panel, std::move(name), rowY(row));
        PickerWidgets::SetPickerButtonLabel(button, RewardExitActionName(action));
        // The action and the handler are copied because the click comes long after this function
        // has returned. The gate is asked at each click, not when the button is made.
        button->OnClick([this, action, handle] {
            if (!BlockedByRewardGate(action)) (this->*handle)();
        });
    };
    widgets.MakePickerLabel(panel, "Title", "已暂停", TitleFontSize, {0, rowY(0)}, false);
    addButton(1, "Resume", Action::ResumeBattle, &PausePage::HandlePauseResumeClicked);
    addButton(2, "Restart", Action::RestartBattle, &PausePage::HandlePauseRestartClicked);
    addButton(3, "ReturnToMenu", Action::ReturnToMainMenu, &PausePage::HandlePauseReturnToMenuClicked);
    _pauseHintText = widgets.MakePickerLabel(panel, "Hint", "", HintFontSize, {0, rowY(4)}, false);
    _pauseHintText->color = HintColor;
    // Kept only when whole: a veil without its buttons would hold the fight for good.
    _pausePage = page;
}

// The gate comes before everything else, so a blocked click does not even log the deck's state.
// After that, a click is ignored with a reason if the page is already open, the battle is over or
// there is no fight.
void PausePage::HandlePauseClicked() {
    if (BlockedByRewardGate(Action::OpenPausePage)) return;
    _hud.Info("点了暂停。" + _hud.Diagnostics().DescribeDeckState());
    const Ref<battle::FightManager> fight = _hud.Fight();
    if (ShouldOpenPausePage(_pausePageOpen, bool(fight), fight && fight->IsBattleOver())) return OpenPausePage();
    const std::string why = _pausePageOpen ? "暂停页已经开着"
                            : fight        ? Format("战斗状态是 {}", fight->State())
                                           : "没有战斗";
    _hud.Info(Format("这次暂停被忽略：{}。", why));
}

void PausePage::OpenPausePage() {
    const auto failure = base::Attempt([&] {
        EnsurePausePage();
        // Set before the page is shown because KeepOnTop does nothing while the flag is down.
        _pausePageOpen = true;
        // Each opening allows one new save request.
        _saveRequestedThisPause = false;
        SetPauseHint("");
        Opening.Raise();
        if (const auto fight = _hud.Fight()) fight->PauseCombat();
        SetCardFlightsFrozen(_hud, true);
        Changed.Raise();
        _pausePage->SetActive(true);
        KeepOnTop();
        _hud.Info("暂停页已打开，战斗冻结。" + DescribeBattleSeed());
    });
    if (!failure) return;
    // Rolls back from whichever step failed. The page itself may not exist by then, which is why
    // ClosePausePage tests for it.
    ClosePausePage();
    _warnedPausePageBuildFailed.Warn(_hud, "暂停页建不出来（战斗继续，这一下点击作废）：" + failure->Text());
}

// Does not ask whether the page was open, since the rollback needs it in any state. The flag is
// cleared first and Changed is raised last, so listeners find the page closed and the combat
// resumed.
void PausePage::ClosePausePage() {
    _pausePageOpen = false;
    if (_pausePage) _pausePage->SetActive(false);
    SetCardFlightsFrozen(_hud, false);
    if (const auto fight = _hud.Fight()) fight->ResumeCombat();
    Changed.Raise();
}

// For closings that the player did not ask for. Does nothing, and logs nothing, when the page is
// not open.
void PausePage::ClosePausePageIfOpen(std::string_view why) {
    if (!_pausePageOpen) return;
    ClosePausePage();
    _hud.Info(Format("{} → 暂停页已关闭并解除暂停（不允许把战斗留在「界面没了但还冻着」的状态）。", why));
}

void PausePage::KeepOnTop() const {
    if (_pausePageOpen && _pausePage) _pausePage->SetAsLastSibling();
}

void PausePage::SetPauseHint(std::string_view text) const {
    if (_pauseHintText) _pauseHintText->text = text;
}

std::string PausePage::DescribeBattleSeed() const {
    return _hud.Fight() ? _hud.Fight()->DescribeBattleSeed() : "（没有 FightManager）";
}

void PausePage::HandlePauseResumeClicked() {
    _hud.Info("暂停页：继续游戏。");
    ClosePausePage();
}

void PausePage::HandlePauseRestartClicked() {
    _hud.Info("暂停页：重新开始本场战斗。" + DescribeBattleSeed());
    std::string reason;
    if (TryRestartCurrentBattle(reason)) return;
    WarnPauseActionOnce(Action::RestartBattle, reason);
    SetPauseHint("现在做不到：载入「战斗开始快照」的存档还没接（详情见 Console）。");
}

void PausePage::HandlePauseReturnToMenuClicked() {
    // The exchange yields false on the first click of this pause and true on later ones, so
    // repeated clicks do not look like new requests. The save is asked for before the scene
    // change.
    if (ShouldRequestSaveOnce(std::exchange(_saveRequestedThisPause, true))) {
        const bool taken = ui::RunSaveHook::RequestSave();
        _hud.Info(Format("暂停页：已请求保存（保存钩子{}）。", taken ? "已接上" : "没接上"));
    }
    std::string reason;
    if (TryReturnToMainMenu(reason)) return SetPauseHint("正在返回标题页…");
    // The log gets this warning once, but the hint below is set on every failed click, so the
    // player still gets an answer.
    WarnPauseActionOnce(Action::ReturnToMainMenu, reason);
    SetPauseHint("已请求保存（保存钩子）。但回不到标题页（详情见 Console）。");
}

// Each action has its own latch: a blocked resume still warns after a blocked restart has. The
// click is stopped every time, whether or not a line is written.
bool PausePage::BlockedByRewardGate(Action action) {
    if (!ui::RewardGate::Blocks(action)) return false;
    _warnedRewardGate[action].Warn(
        _hud,
        Format("奖励面板开着 → 「{}」被拦下：什么都不做（不存盘 / 不切场景 / 不重置）。奖励领完或放弃之后自动恢复。",
               RewardExitActionName(action)));
    return true;
}

// These latches are separate from the reward gate's, so an action that was blocked earlier can
// still report here why it failed.
void PausePage::WarnPauseActionOnce(Action action, std::string_view why) {
    _warnedUnavailable[action].Warn(
        _hud, Format("暂停页「{}」现在做不到（不是 bug，是那条路还没做）：{}", RewardExitActionName(action), why));
}

}  // namespace battle_screen
