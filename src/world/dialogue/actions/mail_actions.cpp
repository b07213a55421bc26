/*
 * Turns a text of mail ids into unlocked mails, and can hold the dialogue while the inbox is open.
 * UnlockMail splits the text, tries each id, logs one summary and passes the first id that did not
 * fail to ShowInbox; OpenMailInbox goes there directly with its own id. ShowInbox ends the action
 * at once or leaves that to the inbox's Closed event, so its callers must not end it themselves.
 * An unusable id or a window that stays shut is only logged: the action still succeeds.
 */
#include "world/dialogue/actions/mail_actions.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/mail/mail_database.h"
#include "engine/assets/field_visitor.h"

namespace world {
namespace {

using documents::MailInbox;
using documents::MailUnlockResult;

struct UnlockTally {
    int unlocked = 0;
    int alreadyUnlocked = 0;
    int notLocked = 0;
    int failed = 0;
    /// Empty when every id failed.
    std::string mailToShow;

    // The first count is given even at 0, the others only above 0, so 2 unlocked and 1 failed make
    // two clauses.
    std::string Describe() const {
        std::string text = base::Format("本次解锁 {} 封", unlocked);
        if (alreadyUnlocked > 0) text += base::Format("，之前已解锁 {} 封", alreadyUnlocked);
        if (notLocked > 0) text += base::Format("，{} 封本来就没上锁", notLocked);
        if (failed > 0) text += base::Format("，失败 {} 个（编号写错？）", failed);
        return text;
    }
};

UnlockTally UnlockAll(const std::vector<std::string>& ids) {
    UnlockTally tally;
    for (const std::string& id : ids) {
        switch (documents::MailDatabase::Unlock(id)) {
            case MailUnlockResult::Unlocked: ++tally.unlocked; break;
            case MailUnlockResult::AlreadyUnlocked: ++tally.alreadyUnlocked; break;
            case MailUnlockResult::NotLocked: ++tally.notLocked; break;
            case MailUnlockResult::NotFound:
            // The `continue` goes to the next id, past the line that picks the mail to show.
            case MailUnlockResult::InvalidId: ++tally.failed; continue;
        }
        // A mail that was already unlocked, or had no lock, qualifies too. With one bad id
        // followed by two good ones, the second id is the one shown.
        if (tally.mailToShow.empty()) tally.mailToShow = id;
    }
    return tally;
}

}  // namespace

void InboxAction::VisitFields(engine::FieldVisitor& visit) {
    visit("waitUntilClosed", waitUntilClosed);
}

void InboxAction::ShowInbox(std::string_view mailId, std::string_view warningOnFailure) {
    // An inbox that is up although Open failed can still be waited for, so it earns no warning.
    if (!MailInbox::Open(mailId) && !MailInbox::IsOpen()) base::LogWarning(warningOnFailure);
    if (!waitUntilClosed || !MailInbox::IsOpen()) return EndAction(true);
    _closed = MailInbox::Closed.Subscribe([this] { EndAction(true); });
}

std::vector<std::string> UnlockMail::SplitIds(std::string_view text) {
    // Some separators take several bytes in UTF-8, so they are matched as whole code points.
    std::u32string codePoints = base::Decode(text);
    std::ranges::replace_if(
        codePoints, [](char32_t each) { return Separators.find(each) != std::u32string_view::npos; }, U',');
    std::vector<std::string> ids;
    for (const std::string& piece : base::Split(base::Encode(codePoints), ",")) {
        const std::string id = base::Trim(piece);
        const auto isSame = [&](const std::string& taken) { return base::EqualsIgnoreCase(taken, id); };
        // "A1， a1；B2" gives A1 and B2: the empty piece between the comma and the space is dropped,
        // and a1 repeats A1.
        if (!id.empty() && std::ranges::none_of(ids, isSame)) ids.push_back(id);
    }
    return ids;
}

std::string UnlockMail::Summary() const {
    const char* opening = !openInbox ? "" : waitUntilClosed ? " → 打开并等待关闭" : " → 打开";
    return "解锁邮件：" + ValueOf(mailIds).value_or("（没填编号）") + opening;
}

void UnlockMail::VisitFields(engine::FieldVisitor& visit) {
    visit("mailIds", mailIds);
    visit("openInbox", openInbox);
    InboxAction::VisitFields(visit);
}

void UnlockMail::OnExecute() {
    const std::vector<std::string> ids = SplitIds(ValueOf(mailIds).value_or(""));
    const UnlockTally tally = UnlockAll(ids);
    // Tested first, because without ids there is no mail to show either, and that case has its own
    // warning.
    if (ids.empty()) {
        base::LogWarning("[UnlockMail] 没有填邮件编号，节点空转（对话继续）。");
    } else if (tally.mailToShow.empty()) {
        base::LogWarning(
            "[UnlockMail] 解锁失败：填的 {} 个编号里没有一个能解锁（原因见上面的日志）。节点直接结束，对话继续。",
            ids.size());
    } else {
        base::LogInfo("[UnlockMail] 解锁结果：{}。", tally.Describe());
    }
    if (!openInbox || tally.mailToShow.empty()) return EndAction(true);
    ShowInbox(tally.mailToShow, "[UnlockMail] 邮件已解锁，但邮箱窗口没有打开（可能界面搭建失败），节点直接结束。");
}

std::string OpenMailInbox::Summary() const {
    return "打开邮箱：" + ValueOf(mailId).value_or("默认邮件") + (waitUntilClosed ? "（等待关闭）" : "");
}

void OpenMailInbox::VisitFields(engine::FieldVisitor& visit) {
    visit("mailId", mailId);
    InboxAction::VisitFields(visit);
}

void OpenMailInbox::OnExecute() {
    ShowInbox(ValueOf(mailId).value_or(""), "[OpenMailInbox] 邮箱窗口没有打开（可能界面搭建失败），节点直接结束。");
}

}  // namespace world
