#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "documents/text/mail_message.h"

namespace documents {

BASE_ENUM(MailUnlockResult, Unlocked, AlreadyUnlocked, NotLocked, NotFound, InvalidId);

/// Shared, because the store may reload while a row of the inbox still shows the mail.
using MailPtr = std::shared_ptr<MailMessage>;

/// Which mails the player may see: a lockable one is hidden until its story flag is set. A null mail is never visible.
class MailRules {
public:
    static constexpr std::string_view UnlockFlagPrefix = "邮件解锁.";

    /// Empty for a blank id.
    static std::string UnlockFlagId(std::string_view mailId);
    static bool RequiresUnlock(const MailPtr& message);
    static bool IsUnlocked(const MailPtr& message);
    static bool IsVisible(const MailPtr& message) { return IsUnlocked(message); }
    static MailUnlockResult Unlock(const MailPtr& message);

    static std::vector<MailPtr> FilterVisible(const std::vector<MailPtr>& mails);
    static int CountVisible(const std::vector<MailPtr>& mails);
    static int CountUnreadVisible(const std::vector<MailPtr>& mails);
    static MailPtr FirstVisible(const std::vector<MailPtr>& mails, bool unreadOnly);

    /// One line for the log.
    static std::string Describe(const MailPtr& message);
};

}  // namespace documents
