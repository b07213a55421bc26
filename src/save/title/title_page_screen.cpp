/*
 * Runs the title page: it binds the children already in the scene to handlers, fits the fixed-size
 * page into its parent and carries out the four buttons' actions. Waking subscribes to abandoned
 * continues; starting binds the children and goes on to scaling and selection only if the required
 * ones were found. The _continuing flag spans a continue from the click until it fails or is
 * abandoned, which blocks repeated clicks. Problems in starting or continuing a game go both to
 * the toast and to the log.
 */
#include "save/title/title_page_screen.h"

#include <cmath>

#include "documents/clue_board/clue_board_meta.h"
#include "documents/clue_board/clue_board_panel.h"
#include "documents/inbox/mail_inbox.h"
#include "engine/application.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/label.h"
#include "run/story/game_meta_flag.h"
#include "save/save_system.h"
#include "save/title/new_game.h"
#include "save/title/title_log.h"
#include "save/title/title_menu_button.h"
#include "ui/scenes/scene_flow.h"

namespace save {

using base::Format;
using documents::ClueBoardPanel;
using documents::MailInbox;
using engine::Ref;
using ui::SceneFlow;

void TitlePageScreen::VisitFields(engine::FieldVisitor& visit) {
    visit("disableMailInbox", disableMailInbox);
}

void TitlePageScreen::OnWake() {
    documents::ClueBoardMeta::EnableRuntime();
    run::GameMetaFlag::EnableRuntime();
    _continueAbandoned = SaveSystem::ContinueAbandoned.Subscribe([this] { HandleContinueAbandoned(); });
    if (disableMailInbox) TitleLog::Guard("禁用邮箱失败：", [] { MailInbox::SuppressInCurrentScene(true); });
}

void TitlePageScreen::OnStart() {
    // Stays false if binding throws, so both kinds of failure end in the same warning.
    bool bound = false;
    TitleLog::Guard("绑定场景物体失败：", [&] { bound = BindExisting(); });
    if (!bound) {
        return TitleLog::Warn(
            "场景里没找到标题页子物体（TitlePageUI 下应当是烘焙好的层级）。"
            "要重新生成请用菜单 Tools/标题页/把标题页写入场景（可编辑）。");
    }
    Owner().transform = {.position = {}, .size = {DesignWidth, DesignHeight}};
    ApplyLetterbox();
    SelectFirstButton();
}

void TitlePageScreen::OnDestroy() {
    _continueAbandoned.Reset();
    // Lifted only if this screen asked for the suppression, so it does not undo someone else's.
    if (disableMailInbox) MailInbox::SuppressInCurrentScene(false);
}

template <class T>
Ref<T> TitlePageScreen::FindChild(std::string_view path) const {
    const auto child = Owner().FindChild(path);
    return child ? child->Get<T>() : nullptr;
}

bool TitlePageScreen::BindExisting() {
    _toastGroup = FindChild<engine::CanvasGroup>("Toast");
    _toastText = FindChild<engine::Label>("Toast/ToastText");
    _firstButton = BindButton("Button_打卡上班", &TitlePageScreen::StartNewGame);
    BindButton("Button_继续委托", &TitlePageScreen::ContinueGame);
    BindButton("Button_日志记录", &TitlePageScreen::ShowLogPlaceholder);
    BindButton("Button_下班打卡", &TitlePageScreen::QuitGame);

    // Only these two are required; a page that lacks another button still starts.
    const bool hasBackground = Owner().FindChild("Background") != nullptr;
    if (hasBackground && _firstButton) return true;
    TitleLog::Warn(Format("绑定不完整：Background={}，Button_打卡上班={}。检查 TitlePageUI 下的层级名是否被改过。",
                          hasBackground, _firstButton != nullptr));
    return false;
}

Ref<TitleMenuButton> TitlePageScreen::BindButton(std::string_view name, void (TitlePageScreen::*action)()) {
    const auto button = FindChild<TitleMenuButton>(name);
    if (button) button->OnClick([self = Ref(this), action] { (*self.*action)(); });
    return button;
}

std::optional<float> TitlePageScreen::LetterboxScale(engine::Vec2 frame) {
    // The smaller ratio keeps the whole page inside the frame: twice the design width and 1.5
    // times the design height give 1.5. A frame of 1 or less on either side gives none.
    const float scale = std::min(frame.x / DesignWidth, frame.y / DesignHeight);
    return frame.x > 1 && frame.y > 1 && std::isfinite(scale) ? std::optional(scale) : std::nullopt;
}

void TitlePageScreen::ApplyLetterbox() {
    const auto parent = Owner().Parent();
    const std::optional<float> scale = parent ? LetterboxScale(parent->LocalRect().Size()) : std::nullopt;
    // Without a usable parent size the page keeps its current scale and position.
    if (!scale) return;
    Owner().transform.scale = {*scale, *scale};
    Owner().transform.position = {};
}

void TitlePageScreen::SelectFirstButton() {
    if (!_firstButton) return;
    TitleLog::Guard("初始选中失败（不影响点击）：", [this] {
        _firstButton->OnSelect();
        _firstButton->Select();
    });
}

void TitlePageScreen::StartNewGame() {
    const std::string_view floor = SceneFlow::FirstFloorScene;
    TitleLog::Info(Format("打卡上班 → 开始新的一局（加载场景「{}」）。", floor));
    std::string problem;
    // Checked before anything is cleared, so an unregistered scene does not cost the player the
    // last save.
    if (!SceneFlow::IsRegistered(floor)) {
        problem = Format("场景「{}」不在 游戏的场景列表 里（或名字拼错）—— 先把它加进 assets/Scenes。", floor);
    } else {
        // Runs before the load, so that the first floor does not start on the old run's state.
        ClearForNewGame();
        if (SceneFlow::TryLoad(floor, problem)) return;
        problem = "进入第 1 层失败：" + problem;
    }
    ShowToast(problem);
    TitleLog::Warn(problem);
}

void TitlePageScreen::ContinueGame() {
    if (_continuing) return TitleLog::Info("继续委托：上一次读档还在进行，这次点击忽略（防连点）。");

    std::string message;
    const std::optional<SaveSlotInfo> info = SaveGateway::TryGetInfo(message);
    if (!info) {
        ShowToast("继续委托：" + message);
        return TitleLog::Info("继续委托 → " + message);
    }
    TitleLog::Info(
        Format("继续委托 → 读到存档：{}，交给 ISaveSlotReader.TryContinue 恢复并进入游戏。", info->Describe()));
    ShowToast("正在读取存档…");

    // Set before the call, so that an abandonment reported while it runs finds the flag. On
    // success it stays set, and further clicks are ignored unless the load is abandoned later.
    _continuing = true;
    if (SaveGateway::TryContinue(message)) return;
    _continuing = false;
    ShowToast("继续委托失败：" + message);
    TitleLog::Warn("继续委托 → 读档失败：" + message);
}

void TitlePageScreen::HandleContinueAbandoned() {
    // Reads and clears the flag in one go; the event is ignored unless this page has a continue
    // under way.
    if (!std::exchange(_continuing, false)) return;
    TitleLog::Warn("继续委托：这次落地被放弃（加载回调超时）—— 已恢复可重试状态，按钮可以再点一次。");
    ShowToast("继续委托没有完成（加载超时），可以再点一次。");
}

void TitlePageScreen::ShowLogPlaceholder() {
    if (ClueBoardPanel::IsOpen()) return;
    // The board may close after this page is gone; the Ref is tested so that the callback then
    // does nothing.
    const auto onClosed = [self = Ref(this)] {
        if (self) self->OnClueBoardClosed();
    };
    Ref<ClueBoardPanel> panel;
    // Opening can fail by throwing or by returning an empty panel; both cases leave before the
    // menu loses its selection.
    if (const auto failure = base::Attempt([&] { panel = ClueBoardPanel::Open(onClosed); })) {
        ShowToast(Format("日志记录：打开线索板失败（{}）。", failure->typeName));
        return TitleLog::Warn("打开线索板失败：" + failure->Text());
    }
    if (!panel) return ShowToast("日志记录：打不开线索板（详见 Console 警告）。");
    SetTitlePageInteractable(false);
    TitleLog::Info("日志记录 → 打开线索板。");
}

/// The board covers the menu from the pointer; this keeps Return from pressing a button under it.
void TitlePageScreen::SetTitlePageInteractable(bool value) {
    const auto events = engine::EventSystem::Current();
    if (!value && events) TitleLog::Guard("切换弹窗模态失败：", [&] { events->SetSelected({}); });
}

void TitlePageScreen::QuitGame() {
    TitleLog::Info("下班打卡 → 退出游戏。");
    TitleLog::Guard("退出游戏失败：", engine::Application::Quit);
}

void TitlePageScreen::ShowToast(const std::string& message) {
    const bool shown = TitleLog::Guard("提示条显示失败：", [&] {
        _toastText->text = message.empty() ? "操作失败（没有更多信息）。" : message;
        _toastGroup->alpha = 1;
    });
    // FadeToast works on the same group without a guard, so it starts only after the group has
    // proved usable.
    if (!shown) return;
    // An older fade still running would dim the new message, so it is stopped first.
    _toastRoutine.Stop();
    _toastRoutine = StartRoutine(FadeToast());
}

engine::Routine TitlePageScreen::FadeToast() {
    co_await engine::GameSeconds{ToastHoldSeconds};
    // Alpha falls in a straight line and is 0.5 at half of ToastFadeSeconds. The loop ends without
    // reaching 0, so the last statement sets it.
    for (float elapsed = engine::Clock::RealDelta(); elapsed < ToastFadeSeconds;
         elapsed += engine::Clock::RealDelta()) {
        _toastGroup->alpha = 1 - elapsed / ToastFadeSeconds;
        co_await engine::NextFrame{};
    }
    _toastGroup->alpha = 0;
}

}  // namespace save
