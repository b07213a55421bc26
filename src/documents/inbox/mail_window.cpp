/*
 * Readies the window's widgets and writes a mail's text into them. Bind comes first, since it
 * supplies the canvas group that SetInteractive uses unchecked, and looks for a close button the
 * layout has not named. After that the pane shows either a mail or the notice of an empty inbox,
 * both by way of Show, which passes over widgets that the layout lacks.
 */
#include "documents/inbox/mail_window.h"

#include "base/format.h"
#include "documents/text/mail_text_formatter.h"
#include "engine/assets/field_visitor.h"
#include "engine/widgets/layout.h"
#include "run/story/player_name.h"
#include "ui/screens/double_click.h"

namespace documents {
namespace {

using engine::Button;
using engine::Ref;

std::string MetaLines(const MailMessage& message) {
    std::string meta = base::Format("发件人：{}\n时间：{}\n收件人：{}", message.DisplaySender(), message.DisplayTime(),
                                    message.DisplayRecipient());
    if (!message.Tag.empty()) meta += "    标签：" + message.Tag;
    return meta;
}

// Reads the player's name at each call, so a label keeps the old name until RefreshUserLine runs
// again.
std::string BuildUserLine() {
    return "用户：工号" + run::PlayerName::Get() + " / 异常管控部 / 实习生";
}

Ref<Button> FindCloseButton(const engine::Node& window) {
    const Ref<engine::Node> usual = window.FindChild("Panel/Close");
    if (usual && usual->Get<Button>()) return usual->Get<Button>();
    // The usual path failed, so the first button named exactly "Close" is taken from anywhere in
    // the window. Inactive ones count too, so a hidden window can still be bound.
    for (const Ref<Button>& button : window.GetAllInChildren<Button>(engine::Inactive::Include)) {
        if (button->Name() == "Close") return button;
    }
    return {};
}

}  // namespace

void MailReadingPane::UpdateDetail(const MailMessage& message, bool resetScroll) {
    // Emptiness is tested on the raw text, before formatting. The meta lines are formatted after
    // they are joined, so placeholders in the sender, time, recipient and tag are filled in
    // together.
    Show(message.Subject.empty() ? "（无主题）" : MailTextFormatter::Apply(message.Subject),
         MailTextFormatter::Apply(MetaLines(message)),
         message.Body.empty() ? "（这封邮件没有正文。）" : MailTextFormatter::Apply(message.Body), resetScroll);
}

void MailReadingPane::ShowEmptyDetail() {
    Show("收件箱是空的", "还没有可以查看的邮件。", "这里暂时什么都没有。\n\n有新邮件时，右上角的邮箱图标会亮起红点。",
         true);
}

void MailReadingPane::VisitFields(engine::FieldVisitor& visit) {
    visit("bodyScroll", bodyScroll);
    visit("bodyText", bodyText);
    visit("subjectText", subjectText);
    visit("metaText", metaText);
}

void MailReadingPane::Show(std::string subject, std::string meta, std::string body, bool resetScroll) {
    if (subjectText) subjectText->text = std::move(subject);
    if (metaText) metaText->text = std::move(meta);
    if (bodyText) {
        bodyText->text = std::move(body);
        // The new text changes the height of the body, so it is laid out before the scroll
        // position below is set.
        engine::LayOutNow(bodyText->Owner());
    }
    // Without `resetScroll` the reader's place is left alone, which suits showing the same mail
    // again.
    if (bodyScroll && resetScroll) bodyScroll->SetNormalizedPosition(1);
}

void MailWindow::Bind() {
    if (!root) return;
    // A group named by the layout is kept; otherwise the root's own is used or one is added.
    if (!group) group = root->GetOrAdd<engine::CanvasGroup>();
    if (!closeButton) closeButton = FindCloseButton(*root);
    // The window lets clicks through as it closes, to a talk that it may have lain over: 关闭 asks, and is remembered,
    // so that the second half of a double click on it moves no line on.
    if (closeButton)
        ui::DoubleClickRule::AskBeforeClick(
            *closeButton, [] { return "关闭邮箱"; }, ui::HeldPressLog::Tagged("[邮箱]"));
}

void MailWindow::SetInteractive(bool interactive) {
    group->interactable = interactive;
    group->blocksPointer = interactive;
}

void MailWindow::RefreshUserLine() {
    if (userText) userText->text = BuildUserLine();
}

void MailWindow::VisitFields(engine::FieldVisitor& visit) {
    visit("windowRoot", root);
    visit("windowGroup", group);
    visit("closeButton", closeButton);
    visit("userText", userText);
    // The list and the pane share this visitor, so their field names stand beside the window's own
    // and must differ from them.
    list.VisitFields(visit);
    pane.VisitFields(visit);
}

}  // namespace documents
