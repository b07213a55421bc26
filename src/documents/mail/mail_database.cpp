/*
 * Loads the mail texts into one sorted list and answers questions about it, leaving to MailRules
 * what the player may see. Queries go through AllIncludingLocked, which loads on first use, so
 * callers need no set-up. Read marks are kept both in the message and in the preferences, while
 * unlocks are kept only as story flags that MailRules looks up. Changes to what is visible raise
 * VisibilityChanged once the work on the list is done.
 */
#include "documents/mail/mail_database.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/numbers.h"
#include "base/text.h"
#include "documents/text/document_store.h"
#include "documents/text/mail_text_parser.h"
#include "engine/assets/assets.h"
#include "engine/preferences.h"
#include "run/story/game_progress.h"

namespace documents {
namespace {

using engine::Preferences;
using engine::TextAsset;

// Both are shared by all the static methods. `loaded` is separate from the list because a load
// that found no mails still counts as done.
std::vector<MailPtr> mails;
bool loaded = false;

// The id goes in as it stands, so "M01" is stored under "MailInbox.Read.M01". Changing a mail's id
// therefore loses its read mark.
std::string ReadKeyOf(const MailMessage& mail) {
    return std::string(MailDatabase::ReadKeyPrefix) + mail.Id;
}

/// True when a mark was stored. The caller saves the preferences.
bool ForgetRead(MailMessage& mail) {
    const std::string key = ReadKeyOf(mail);
    const bool wasStored = Preferences::Has(key);
    Preferences::Delete(key);
    mail.IsRead = false;
    return wasStored;
}

/// Empty, after a warning, when there is nothing to load.
std::vector<const TextAsset*> ListTexts() {
    constexpr std::string_view Folder = MailDatabase::ResourceFolder;
    std::vector<const TextAsset*> texts;
    // A failed load becomes a warning and an empty list, so the inbox opens without mails instead
    // of passing the failure on.
    if (const auto failure = base::Attempt([&] { texts = engine::Assets::LoadAll<TextAsset>(Folder); })) {
        base::LogWarning("[邮箱] 读取 {} 失败：{}", Folder, failure->message);
    } else if (texts.empty()) {
        base::LogWarning("[邮箱] {} 下没有邮件文本。新建一个 .txt（UTF-8）即可；文件名以「_」开头的会被忽略。", Folder);
    }
    return texts;
}

void ClaimId(MailMessage& mail, UniqueIds& ids) {
    // Leaves the free id in the mail and the authored one in `written`. After a mail "a", a second
    // one written "A" becomes "A#2".
    const std::string written = std::exchange(mail.Id, ids.Claim(mail.Id));
    if (mail.Id == written) return;
    base::LogWarning("[邮箱] 邮件编号重复：「{}」，第二封改用「{}」。", written, mail.Id);
    // The unlock flag is built from the id, and which of two mails gets the suffix depends on the
    // order of loading.
    if (mail.RequiresUnlock) {
        base::LogWarning("[邮箱] 锁定邮件的编号重复会让解锁标记不稳定，请给「{}」换成唯一编号。", written);
    }
}

void LoadMail(const TextAsset& text, UniqueIds& ids) {
    // The parser can return a mail together with an issue; such a mail is kept and the issue only
    // logged.
    auto [mail, issue] = MailTextParser::TryParse(&text, true);
    if (!mail) return base::LogWarning("[邮箱] 跳过一封邮件：{}", issue->ToString());
    if (issue) base::LogWarning("[邮箱] 邮件「{}」：{}", text.Name(), issue->ToString());
    ClaimId(*mail, ids);
    // This must follow ClaimId, since the key has to hold the final id; otherwise two mails with
    // the same written id would share one mark.
    mail->IsRead = Preferences::GetInt(ReadKeyOf(*mail)) == 1;
    mails.push_back(std::make_shared<MailMessage>(std::move(*mail)));
}

}  // namespace

std::vector<MailPtr> MailDatabase::All() {
    return MailRules::FilterVisible(AllIncludingLocked());
}

const std::vector<MailPtr>& MailDatabase::AllIncludingLocked() {
    EnsureLoaded();
    return mails;
}

int MailDatabase::Count() {
    return MailRules::CountVisible(AllIncludingLocked());
}

int MailDatabase::TotalCount() {
    return base::Count(AllIncludingLocked());
}

// Counts mails hidden at present, not all lockable ones: of 10 mails with 7 visible, 3 are locked,
// and an unlocked one is among the 7.
int MailDatabase::LockedCount() {
    return TotalCount() - Count();
}

int MailDatabase::UnreadCount() {
    return MailRules::CountUnreadVisible(AllIncludingLocked());
}

MailPtr MailDatabase::Get(std::string_view id) {
    for (const MailPtr& mail : AllIncludingLocked()) {
        if (NamesId(id, mail->Id)) return mail;
    }
    return nullptr;
}

// An unknown id is neither locked nor visible, so this is not simply the opposite of IsVisible.
bool MailDatabase::IsLocked(std::string_view id) {
    const MailPtr mail = Get(id);
    return mail && !MailRules::IsVisible(mail);
}

bool MailDatabase::IsVisible(std::string_view id) {
    return MailRules::IsVisible(Get(id));
}

MailPtr MailDatabase::First() {
    return MailRules::FirstVisible(AllIncludingLocked(), false);
}

MailPtr MailDatabase::FirstUnread() {
    return MailRules::FirstVisible(AllIncludingLocked(), true);
}

bool MailDatabase::MarkRead(const MailPtr& message) {
    // A mail already read ends here too, which spares a needless save when it is opened again.
    if (!message || message->IsRead || message->Id.empty()) return false;
    message->IsRead = true;
    Preferences::SetInt(ReadKeyOf(*message), 1);
    Preferences::Save();
    return true;
}

MailUnlockResult MailDatabase::Unlock(std::string_view mailId) {
    const std::string id = base::Trim(mailId);
    if (id.empty()) {
        base::LogWarning("[邮箱] 解锁失败：邮件编号为空。");
        return MailUnlockResult::InvalidId;
    }
    // The shared pointer keeps the mail alive even if a subscriber reloads the store during the
    // event below.
    const MailPtr mail = Get(id);
    if (!mail) {
        base::LogWarning("[邮箱] 解锁失败：没有编号为「{}」的邮件。现有编号：{}", id, JoinIds());
        return MailUnlockResult::NotFound;
    }

    const MailUnlockResult result = MailRules::Unlock(mail);
    if (result == MailUnlockResult::NotLocked) {
        base::LogInfo("[邮箱] 邮件「{}」本来就没写「锁定：是」，解锁节点对它是空操作。", mail->Id);
    } else if (result == MailUnlockResult::AlreadyUnlocked) {
        base::LogInfo("[邮箱] 邮件「{}」之前已经解锁，不重复写标记。", mail->Id);
    } else if (result == MailUnlockResult::Unlocked) {
        base::LogInfo("[邮箱] 已解锁邮件「{}」（{}）。", mail->Id, mail->Subject);
        // Raised only for a real change; the other results leave the visible mails as they were.
        VisibilityChanged.Raise();
    }
    return result;
}

int MailDatabase::ClearReadStateForLocked() {
    int deleted = 0;
    for (const MailPtr& mail : AllIncludingLocked()) {
        // The order of the test matters: ForgetRead runs for lockable mails alone, and only those
        // with a stored mark are counted.
        if (MailRules::RequiresUnlock(mail) && ForgetRead(*mail)) ++deleted;
    }
    if (deleted > 0) {
        Preferences::Save();
        base::LogInfo("[邮箱] 开新局：已清除 {} 封锁定邮件的已读状态。", deleted);
    }
    return deleted;
}

void MailDatabase::EnsureLoaded() {
    if (!loaded) Reload();
}

void MailDatabase::Reload() {
    // Set before anything else, because the counts logged at the end call EnsureLoaded and would
    // otherwise start the load again without end. It also means that an empty folder is not
    // searched anew at each query.
    loaded = true;
    mails.clear();
    const std::vector<const TextAsset*> texts = ListTexts();
    if (texts.empty()) return;

    // Lives for a single load, so a reload hands out ids afresh and does not see its own earlier
    // ones as duplicates.
    UniqueIds ids;
    for (const TextAsset* text : texts) {
        if (MailTextParser::IsIgnoredFile(text->Name())) continue;
        // Each text is guarded by itself, so one that fails costs only its own mail.
        if (const auto failure = base::Attempt([&] { LoadMail(*text, ids); })) {
            base::LogWarning("[邮箱] 解析邮件「{}」失败：{}", text->Name(), failure->message);
        }
    }
    // The stable sort leaves mails that compare equal in the order they were loaded.
    std::ranges::stable_sort(mails, [](const MailPtr& a, const MailPtr& b) { return Compare(*a, *b) < 0; });
    base::LogInfo("[邮箱] 已载入 {} 封邮件（可见 {} 封 / 锁定 {} 封；未读 {} 封）。", TotalCount(), Count(),
                  LockedCount(), UnreadCount());
}

// Only the cache goes; stored read marks and unlock flags remain, and the next query loads the
// texts again.
void MailDatabase::ResetCache() {
    mails.clear();
    loaded = false;
}

// Takes the list as it is without loading it. Unlock calls this after Get, which has already done
// so.
std::string MailDatabase::JoinIds() {
    std::vector<std::string> ids;
    ids.reserve(mails.size());
    for (const MailPtr& mail : mails) ids.push_back(mail->Id);
    return ids.empty() ? "(空)" : base::Join(ids, "、");
}

int MailDatabase::Compare(const MailMessage& a, const MailMessage& b) {
    return CompareDocuments(a, b);
}

int MailDatabase::ResetUnlockState() {
    int removed = 0;
    for (const MailPtr& mail : AllIncludingLocked()) {
        if (MailRules::RequiresUnlock(mail) && run::GameFlag::Remove(MailRules::UnlockFlagId(mail->Id))) ++removed;
    }
    // Raised after the loop, since a subscriber that reloads the store would clear the list while
    // it was being walked.
    if (removed > 0) VisibilityChanged.Raise();
    base::LogInfo("[邮箱] 已清除 {} 个解锁标记（锁定类邮件重新不可见）。", removed);
    return removed;
}

void MailDatabase::ResetReadState() {
    for (const MailPtr& mail : AllIncludingLocked()) ForgetRead(*mail);
    Preferences::Save();
    base::LogInfo("[邮箱] 已清除 {} 封邮件的已读记录。", TotalCount());
}

std::string MailDatabase::DescribeLockState() {
    std::string text = base::Format("邮箱：共 {} 封，可见 {} 封，锁定 {} 封。\n", TotalCount(), Count(), LockedCount());
    // The counts above have already loaded the list, so it can be read directly.
    for (const MailPtr& mail : mails) text += "  " + MailRules::Describe(mail) + "\n";
    return text;
}

}  // namespace documents
