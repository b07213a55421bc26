/*
 * Lets the player type the protagonist's name, and refuses to appear while something else holds
 * the player. Open asks WhyNotNow first and then hands the screen to the UI manager. OnCreate
 * finds and wires the widgets, OnBeforeShow loads the stored name into the field, and OnShow gives
 * the field the keyboard. The confirm button and the field's Submitted event both lead to Confirm,
 * which sanitizes the text, stores it in PlayerName and closes the screen; Cancel closes it
 * without storing. The hint and Confirm both read the typed text through FieldText, so the field
 * holds the one copy of it.
 */
#include "save/name_entry/name_input_screen.h"

#include "base/log.h"
#include "base/text.h"
#include "battle/launch/battle_launcher.h"
#include "documents/text/document_font.h"
#include "encounters/rewards/run_reward_collector.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "save/save_system.h"
#include "ui/floor/floor_cover.h"
#include "ui/manager/ui_manager.h"
#include "ui/screens/screen_ids.h"
#include "ui/screens/screen_pause.h"
#include "world/dialogue/dialogue_manager.h"

namespace save {
namespace {

using engine::Inactive;
using engine::Label;
using engine::Ref;
using run::PlayerName;
using ui::ScreenIds;
using ui::UIManager;

constexpr std::string_view CjkFontResourcePath = documents::FontResourcePath;
constexpr engine::Color HintColor = engine::Color::White().WithAlpha(0.55f);
constexpr engine::Color ComplaintColor{1, 0.55f, 0.45f, 1};

// Fills an unset reference with the first descendant of that name, inactive ones included. A
// reference that was set beforehand is kept. Without a match it stays empty, which is why the
// later methods test a widget before they use it.
template <class T>
void FillByName(Ref<T>& reference, const engine::Node& screen, std::string_view name) {
    for (const Ref<T>& candidate : screen.GetAllInChildren<T>(Inactive::Include)) {
        if (!reference && candidate->Name() == name) reference = candidate;
    }
}

// Text and colour are set together, so the complaint colour does not outlast the complaint: the
// next RefreshHint replaces both.
void ShowHint(Ref<Label> label, std::string text, engine::Color color) {
    if (!label) return;
    label->text = std::move(text);
    label->color = color;
}

// Without a save system there is no continue to wait for, so the answer is false.
bool IsLandingContinue() {
    const std::shared_ptr<SaveSystem> system = SaveSystem::Instance();
    return system && system->IsLandingContinue();
}

/// What name entry waits for while this lies over the floor.
std::string CoverRefusal(ui::FloorCoverer cover) {
    switch (cover) {
        // Name entry covers the floor too, but it is the one asking, and asks only while it is closed.
        case ui::FloorCoverer::None:
        case ui::FloorCoverer::NameEntry: return "";
        case ui::FloorCoverer::Panel: return "面板还开着，等它关掉再改名。";
        case ui::FloorCoverer::Curtain: return "画面正在转场，等黑幕拉开再改名。";
        case ui::FloorCoverer::Picture: return "剧情画面还盖着地图，等它收起再改名。";
    }
    // Keeps a return on every path, for a value that matches none of the cases.
    return "";
}

void CloseScreen() {
    if (const auto manager = UIManager::Instance()) manager->Close(ScreenIds::PlayerNameInput);
}

}  // namespace

bool NameInputScreen::IsOpen() {
    // HasInstance is tested first so that a missing manager is not dereferenced; without one the
    // screen counts as closed.
    return UIManager::HasInstance() && UIManager::Instance()->IsOpen(ScreenIds::PlayerNameInput);
}

std::string NameInputScreen::WhyNotNow() {
    // The first reason that applies is the one given, so the order matters. If the wider
    // open-or-waiting query came first, a running dialogue would be reported as one still waiting
    // to play.
    if (world::DialogueManager::IsAnyDialogueOpen()) return "对话进行中，等对话结束再改名。";
    // It would hold that dialogue back and come first, though the dialogue was asked for first.
    if (world::DialogueManager::IsAnyDialogueOpenOrWaiting()) return "有段对话正等着播放，等它播完再改名。";
    if (battle::BattleLauncher::AnyBattleRunning()) return "战斗进行中，等战斗结束再改名。";
    if (IsLandingContinue()) return "继续委托还没落地（可能马上要重开一场战斗），等它落地再改名。";
    // This screen runs with game time paused itself, so a held pause counts as another screen's
    // only while this one is closed.
    if (!IsOpen() && ui::ScreenPause::IsHeld()) return "另一个界面正暂停着游戏，等它关掉再改名。";
    // A panel, the curtain or a story picture over the floor; name entry, which covers it too, is not one of them.
    if (!IsOpen() && ui::FloorCover::IsCovered()) return CoverRefusal(ui::FloorCover::WhatCovers());
    if (encounters::RunRewardCollector::IsAnyPanelWaiting()) return "奖励面板正等着打开，等它关掉再改名。";
    return "";
}

bool NameInputScreen::Open() {
    if (!UIManager::HasInstance()) {
        base::LogWarning("[名字输入] 场景里没有 UIManager，无法打开名字输入界面。");
        return false;
    }
    if (const std::string reason = WhyNotNow(); !reason.empty()) {
        base::LogWarning("[名字输入] {}", reason);
        return false;
    }
    UIManager::Instance()->Open(ScreenIds::PlayerNameInput);
    return true;
}

bool NameInputScreen::OpenIfMissing() {
    // The name is tested first: once there is one, Open is not called and so logs no warning.
    return !PlayerName::HasName() && Open();
}

void NameInputScreen::Confirm() {
    // The test below is on the sanitized name, so text that Sanitize reduces to nothing is refused
    // just like an empty field.
    const std::string name = PlayerName::Sanitize(FieldText());
    if (name.empty()) {
        // The complaint stands until the next edit, when ValueChanged runs RefreshHint and the
        // usual hint with its count returns.
        ShowHint(hintLabel, "名字不能是空的，随便写一个字也行", ComplaintColor);
        // The press of the button, or the Return, took the keyboard from the field; the player is to type at once.
        if (inputField) inputField->Activate();
        return;
    }
    PlayerName::Set(name);
    base::LogInfo("[名字输入] 主角名 = {}（黑板变量 playerName 会在对话开始时自动同步）", PlayerName::Get());
    CloseScreen();
}

void NameInputScreen::Cancel() {
    CloseScreen();
}

void NameInputScreen::OnCreate() {
    // Finding comes first: the title, field, button and hint steps work on these references and
    // skip the ones that are empty.
    FillByName(inputField, Owner(), "Input");
    FillByName(titleLabel, Owner(), "Title");
    FillByName(hintLabel, Owner(), "Hint");
    FillByName(confirmButton, Owner(), "Confirm");
    FillByName(cancelButton, Owner(), "Cancel");

    ApplyFont();
    if (titleLabel) titleLabel->text = titleText;
    SetUpField();
    SetUpButton(confirmButton, confirmText, &NameInputScreen::Confirm);
    SetUpButton(cancelButton, cancelText, &NameInputScreen::Cancel);
    RefreshHint();
}

void NameInputScreen::ApplyFont() {
    const engine::Font* font = engine::Assets::Load<engine::Font>(CjkFontResourcePath);
    if (!font) {
        base::LogWarning("[名字输入] 找不到中文字体资产 {}，改用默认字体（中文会显示成方块）。", CjkFontResourcePath);
        font = engine::Font::Default();
    }
    // With neither font available the labels keep the one they already have.
    if (!font) return;
    // Inactive labels are included, so text that is switched on later has the font too.
    for (const Ref<Label>& label : Owner().GetAllInChildren<Label>(Inactive::Include)) label->font = font;
}

void NameInputScreen::SetUpField() {
    if (!inputField) return;
    if (inputField->placeholder) inputField->placeholder->text = placeholderText;
    // The limit is PlayerName's own MaxLength, and RefreshHint shows the same number to the
    // player.
    inputField->characterLimit = MaxChars;
    inputField->characterFilter = [](char32_t character) { return character != U'<' && character != U'>'; };
    // The handlers capture this, so their subscriptions are held as members of the screen they
    // call into. Both ignore the string they are passed, since RefreshHint and Confirm read the
    // field themselves.
    _valueChanged = inputField->ValueChanged.Subscribe([this](const std::string&) { RefreshHint(); });
    _submitted = inputField->Submitted.Subscribe([this](const std::string&) { Confirm(); });
}

void NameInputScreen::SetUpButton(Ref<engine::Button> button, const std::string& text,
                                  void (NameInputScreen::*action)()) {
    if (!button) return;
    const Ref<Label> label = button->Owner().GetInChildren<Label>(Inactive::Include);
    // An empty configured text leaves the wording the button already carries.
    if (label && !text.empty()) label->text = text;
    // The action is bound only when the button has no subscriber yet. Wiring done elsewhere is
    // kept, and one click does not run both handlers.
    if (button->Clicked.SubscriberCount() == 0) button->OnClick([self = Ref(this), action] { (*self.*action)(); });
}

void NameInputScreen::OnBeforeShow(const ui::ScreenArgs&) {
    if (inputField) {
        // Each showing starts again from the stored name, so text left over from a cancelled entry
        // is dropped. No ValueChanged is raised here, which is why RefreshHint is called
        // explicitly below; without it the count could belong to the earlier text.
        inputField->SetTextWithoutNotify(PlayerName::HasName() ? PlayerName::Get() : "");
        inputField->MoveCaretToEnd();
    }
    RefreshHint();
}

engine::Routine NameInputScreen::OnShow() {
    co_await engine::NextFrame{};
    // The screen would unlock itself only after this step, and a locked field refuses the keyboard.
    AlphaGroup()->interactable = true;
    if (inputField) inputField->Activate();
}

void NameInputScreen::OnAfterHide() {
    // Undoes the Activate of OnShow or Confirm, so that a hidden field does not keep the keyboard.
    if (inputField) inputField->Deactivate();
}

std::string NameInputScreen::FieldText() const {
    // Without a field the text is empty, so Confirm refuses it and the hint counts 0.
    return inputField ? inputField->Text() : "";
}

void NameInputScreen::RefreshHint() {
    // The count is in code points, not bytes: 小明 counts as 2, though it takes six bytes in UTF-8.
    // If MaxChars were 12, the hint would then end in （2/12）.
    const std::string limit = base::ReplaceAll(hintText, "{0}", std::to_string(MaxChars));
    ShowHint(hintLabel, limit + base::Format("　（{0}/{1}）", base::CodePointCount(FieldText()), MaxChars), HintColor);
}

// The strings are the keys the visitor sees. They are separate from the member names, so renaming
// a member alone does not change its key.
void NameInputScreen::VisitFields(engine::FieldVisitor& visit) {
    UIScreenBehaviour::VisitFields(visit);
    visit("inputField", inputField);
    visit("titleLabel", titleLabel);
    visit("hintLabel", hintLabel);
    visit("confirmButton", confirmButton);
    visit("cancelButton", cancelButton);
    visit("titleText", titleText);
    visit("placeholderText", placeholderText);
    visit("hintText", hintText);
    visit("confirmText", confirmText);
    visit("cancelText", cancelText);
}

std::vector<engine::DebugCommand> NameInputScreen::DebugCommands() {
    // These run the same methods as the buttons, so an empty name is refused here as well.
    return {{"调试/确认", [this] { Confirm(); }}, {"调试/取消", [this] { Cancel(); }}};
}

}  // namespace save
