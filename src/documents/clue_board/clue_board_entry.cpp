/*
 * Turns parsed mails into clue board records and arranges a set of them into pages. Both parse
 * entry points end in the same conversion, which passes on a record, an issue, or both. Page
 * numbers and dates exist only after arranging, since they follow from a record's place in the
 * sorted list.
 */
#include "documents/clue_board/clue_board_entry.h"

#include <algorithm>
#include <chrono>

#include "base/format.h"
#include "documents/text/document_store.h"
#include "documents/text/mail_text_parser.h"

namespace documents {
namespace {

ClueBoardTextParser::Result ToRecord(const MailParseResult& parsed) {
    const std::string issue = parsed.issue ? parsed.issue->ToString() : "";
    // A failed parse gets a stock text if the parser gave none, so a missing entry never comes
    // with an empty issue.
    if (!parsed.message) return {.issue = issue.empty() ? "解析失败" : issue};
    return {ClueBoardTextParser::FromMessage(*parsed.message), issue};
}

}  // namespace

ClueBoardTextParser::Result ClueBoardTextParser::TryParse(const engine::TextAsset* asset) {
    return ToRecord(MailTextParser::TryParse(asset, false));
}

ClueBoardTextParser::Result ClueBoardTextParser::TryParseText(std::optional<std::string_view> raw,
                                                              std::string_view sourceFile) {
    return ToRecord(MailTextParser::TryParseText(raw, sourceFile, false));
}

ClueBoardEntry ClueBoardTextParser::FromMessage(const MailMessage& message) {
    return {.Id = message.Id.empty() ? message.SourceFile : message.Id,
            .Name = message.SourceFile,
            .SourceFile = message.SourceFile,
            .Location = message.Location,
            .Body = message.Body,
            .SortOrder = message.SortOrder};
}

std::string ClueBoardDate::ForPage(int pageIndex) {
    using namespace std::chrono;
    // Adding to `sys_days` carries over month ends: index 0 gives 2107-10-03 and index 29 gives
    // 2107-11-01.
    const year_month_day date = sys_days(year(BaseYear) / BaseMonth / BaseDay) + days(std::max(pageIndex, 0));
    return base::Format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void ClueBoardCatalog::Arrange(std::vector<ClueBoardEntry>& entries) {
    // The sort is stable, so records that compare equal keep the order they came in.
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return Compare(a, b) < 0; });
    int index = 0;
    for (ClueBoardEntry& entry : entries) {
        entry.RecordDate = ClueBoardDate::ForPage(index);
        entry.Page = ++index;
        if (entry.Name.empty()) entry.Name = entry.SourceFile;
        // Comes after the name is filled in, because the id falls back on it.
        if (entry.Id.empty()) entry.Id = entry.Name;
    }
}

int ClueBoardCatalog::Compare(const ClueBoardEntry& a, const ClueBoardEntry& b) {
    return CompareDocuments(a, b);
}

}  // namespace documents
