#pragma once

#include <string>

namespace documents {

/// One parsed text: a mail, or the raw form of a clue-board record. Its name placeholders are filled in when it is
/// shown.
struct MailMessage {
    static constexpr int DefaultSortOrder = 1000;

    std::string Id;
    std::string Subject;
    std::string Sender;
    /// Free text.
    std::string Time;
    std::string Recipient;
    std::string Location;
    std::string Tag;
    int SortOrder = DefaultSortOrder;
    std::string Body;
    bool IsRead = false;
    /// Hidden until the story unlocks it.
    bool RequiresUnlock = false;
    /// The name of the text it came from.
    std::string SourceFile;

    std::string DisplaySender() const { return Sender.empty() ? "未知发件人" : Sender; }
    std::string DisplayTime() const { return Time.empty() ? "时间未知" : Time; }
    std::string DisplayRecipient() const { return Recipient.empty() ? "工号π" : Recipient; }
    std::string ToString() const { return Subject.empty() ? SourceFile : Subject; }

    bool operator==(const MailMessage&) const = default;
};

/// Something in a text that its author should mend.
struct MailParseIssue {
    std::string File;
    std::string Message;

    std::string ToString() const { return "[" + File + "] " + Message; }
};

}  // namespace documents
