#pragma once

#include <string>

#include "run/story/player_name.h"
#include "ui/screens/ui_screen_behaviour.h"

namespace engine {
class Button;
class Label;
class TextField;
}  // namespace engine

namespace save {

/// The screen on which the player names the protagonist. It pauses the game, and dialogues wait until it is closed. It
/// never opens over something that already holds the player: see `WhyNotNow`.
class NameInputScreen final : public ui::UIScreenBehaviour {
public:
    static constexpr int MaxChars = run::PlayerName::MaxLength;

    // Left empty, these are found by the names "Input", "Title", "Hint", "Confirm" and "Cancel".
    engine::Ref<engine::TextField> inputField;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> hintLabel;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;

    std::string titleText = "你是谁？";
    std::string placeholderText = "输入你的名字";
    /// "{0}" stands for `MaxChars`.
    std::string hintText = "最多 {0} 个字，随时可以在对话里改";
    std::string confirmText = "就这个名字";
    std::string cancelText = "取消";

    static bool IsOpen();
    /// Why the screen may not open at this moment, or empty when it may. It waits for a dialogue that is open or about
    /// to open, a battle until its objects are gone, a continue that is still landing (it may be about to restart a
    /// battle), another screen that holds the pause (`ui::ScreenPause`), and a panel over the floor or about to open
    /// over it, which would cover it.
    static std::string WhyNotNow();
    /// It appears in the screen manager's next update. False, with a warning, without a manager or while `WhyNotNow`
    /// has a reason.
    static bool Open();
    /// False too when the protagonist has a name.
    static bool OpenIfMissing();

    /// An empty name keeps the screen open, and the keyboard with the field.
    void Confirm();
    void Cancel();

    ui::UIState State() const override { return {ui::UITimeMode::Paused, ui::UIInputMode::UIOnly}; }
    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnCreate() override;
    void OnBeforeShow(const ui::ScreenArgs& args) override;
    engine::Routine OnShow() override;
    void OnAfterHide() override;

    void ApplyFont();
    void SetUpField();
    void SetUpButton(engine::Ref<engine::Button> button, const std::string& text, void (NameInputScreen::*action)());
    std::string FieldText() const;
    void RefreshHint();

    base::Subscription _valueChanged;
    base::Subscription _submitted;
};

}  // namespace save
