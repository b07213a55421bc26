#pragma once

#include "base/event.h"
#include "documents/mail/mail_rules.h"

namespace documents {

/// All mails, in one fixed order, loaded on first use. Read marks live in the preferences and so outlast a game;
/// unlocks are story flags and end with it. Ids are trimmed and compared without case.
class MailDatabase {
public:
    static constexpr std::string_view ResourceFolder = "Mail";
    static constexpr std::string_view ReadKeyPrefix = "MailInbox.Read.";

    /// Raised when mails have been unlocked or locked again. A subscriber may reload the store.
    static inline base::Event<> VisibilityChanged;

    /// The visible mails.
    static std::vector<MailPtr> All();
    /// The store's own list, which a reload replaces.
    static const std::vector<MailPtr>& AllIncludingLocked();
    /// Of the visible mails.
    static int Count();
    static int TotalCount();
    static int LockedCount();
    static int UnreadCount();

    /// Locked or not; null when there is none.
    static MailPtr Get(std::string_view id);
    static bool IsLocked(std::string_view id);
    static bool IsVisible(std::string_view id);
    static MailPtr First();
    static MailPtr FirstUnread();

    /// Stored at once. True when the mail was unread.
    static bool MarkRead(const MailPtr& message);
    /// Logs what came of it.
    static MailUnlockResult Unlock(std::string_view mailId);
    /// For a new game, so that each lockable mail is news again when it is unlocked. Answers the marks it deleted.
    static int ClearReadStateForLocked();

    static void EnsureLoaded();
    static void Reload();
    static void ResetCache();
    static std::string JoinIds();
    /// Negative, zero or positive: by sort order, then source name, then id.
    static int Compare(const MailMessage& a, const MailMessage& b);

    // For developers.

    /// Locks every lockable mail again; answers how many were unlocked.
    static int ResetUnlockState();
    static void ResetReadState();
    static std::string DescribeLockState();
};

}  // namespace documents
