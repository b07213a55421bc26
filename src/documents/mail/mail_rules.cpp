/*
 * Decides from a mail's lock mark and its story flag whether the player may see it. IsUnlocked is
 * the one test behind the filters, the counts and the search, so they agree with each other.
 * Nothing about an unlock is stored in the mail itself: Unlock sets the flag, and the next query
 * reads it.
 */
#include "documents/mail/mail_rules.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "run/story/game_progress.h"

namespace documents {
namespace {

bool IsUnreadVisible(const MailPtr& message) {
    // IsVisible is false for null, so the message is dereferenced only when there is one.
    return MailRules::IsVisible(message) && !message->IsRead;
}

std::string_view YesOrNo(bool value) {
    return value ? "是" : "否";
}

}  // namespace

std::string MailRules::UnlockFlagId(std::string_view mailId) {
    // Trimmed and lower-cased, so " M01 " and "m01" both give "邮件解锁.m01". Changing this form would
    // orphan flags that are already set.
    return base::IsBlank(mailId) ? "" : std::string(UnlockFlagPrefix) + base::ToLower(base::Trim(mailId));
}

bool MailRules::RequiresUnlock(const MailPtr& message) {
    return message && message->RequiresUnlock;
}

bool MailRules::IsUnlocked(const MailPtr& message) {
    if (!message) return false;
    if (!message->RequiresUnlock) return true;
    const std::string flag = UnlockFlagId(message->Id);
    // A lockable mail with a blank id has no flag to look up and therefore stays hidden.
    return !flag.empty() && run::GameFlag::Get(flag);
}

// Tells the reasons for doing nothing apart, and sets the flag only when it was not set before.
// NotFound does not come from here but from the lookup in MailDatabase::Unlock.
MailUnlockResult MailRules::Unlock(const MailPtr& message) {
    if (!message) return MailUnlockResult::InvalidId;
    if (!message->RequiresUnlock) return MailUnlockResult::NotLocked;
    const std::string flag = UnlockFlagId(message->Id);
    if (flag.empty()) return MailUnlockResult::InvalidId;
    if (run::GameFlag::Get(flag)) return MailUnlockResult::AlreadyUnlocked;
    run::GameFlag::Set(flag, true);
    return MailUnlockResult::Unlocked;
}

std::vector<MailPtr> MailRules::FilterVisible(const std::vector<MailPtr>& mails) {
    std::vector<MailPtr> visible;
    std::ranges::copy_if(mails, std::back_inserter(visible), IsVisible);
    return visible;
}

int MailRules::CountVisible(const std::vector<MailPtr>& mails) {
    return static_cast<int>(std::ranges::count_if(mails, IsVisible));
}

int MailRules::CountUnreadVisible(const std::vector<MailPtr>& mails) {
    return static_cast<int>(std::ranges::count_if(mails, IsUnreadVisible));
}

MailPtr MailRules::FirstVisible(const std::vector<MailPtr>& mails, bool unreadOnly) {
    // First means first in the order given; the store passes its sorted list.
    const auto first = std::ranges::find_if(mails, unreadOnly ? IsUnreadVisible : IsVisible);
    return first == mails.end() ? nullptr : *first;
}

std::string MailRules::Describe(const MailPtr& message) {
    if (!message) return "(空的邮件)";
    return base::Format("编号={} 顺序={} 锁定={} 已解锁={} 已读={} 标记={} 主题={} 文件={}", message->Id,
                        message->SortOrder, YesOrNo(message->RequiresUnlock), YesOrNo(IsUnlocked(message)),
                        YesOrNo(message->IsRead), message->RequiresUnlock ? UnlockFlagId(message->Id) : "(不需要解锁)",
                        message->Subject, message->SourceFile);
}

}  // namespace documents
