#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/text/mail_message.h"

namespace engine {
class TextAsset;
}

namespace documents {

/// One character's record: a page of the clue board.
struct ClueBoardEntry {
    std::string Id;
    /// The character's name, which is that of the text and of the portrait beside it.
    std::string Name;
    std::string SourceFile;
    std::string Location;
    std::string Body;
    int SortOrder = MailMessage::DefaultSortOrder;
    /// Counted from 1.
    int Page = 0;
    std::string RecordDate;

    std::string DisplayLocation() const { return Location.empty() ? "地点未记录" : Location; }
    std::string DisplayBody() const { return Body.empty() ? "（没有留下记录）" : Body; }
};

/// Reads a record, which is written like a mail but whose header ends at the first line without a known key.
class ClueBoardTextParser {
public:
    struct Result {
        /// None when the parse failed.
        std::optional<ClueBoardEntry> entry;
        /// Empty when there is nothing to mend.
        std::string issue;
    };

    static Result TryParse(const engine::TextAsset* asset);
    static Result TryParseText(std::optional<std::string_view> raw, std::string_view sourceFile);
    static ClueBoardEntry FromMessage(const MailMessage& message);
};

/// The records are dated a day apart, from the day after the story.
class ClueBoardDate {
public:
    static constexpr int BaseYear = 2107;
    static constexpr int BaseMonth = 10;
    static constexpr int BaseDay = 3;

    /// As "yyyy-MM-dd". The index counts from 0, as does a negative one.
    static std::string ForPage(int pageIndex);
};

class ClueBoardCatalog {
public:
    /// Sorts the entries into pages, numbers and dates them, and fills in an empty name or id.
    static void Arrange(std::vector<ClueBoardEntry>& entries);
    /// Negative, zero or positive: by sort order, then source name, then id.
    static int Compare(const ClueBoardEntry& a, const ClueBoardEntry& b);
};

}  // namespace documents
