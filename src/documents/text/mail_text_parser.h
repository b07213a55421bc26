#pragma once

#include <optional>
#include <string_view>

#include "documents/text/mail_message.h"

namespace engine {
class TextAsset;
}

namespace documents {

struct MailParseResult {
    /// None when the parse failed, and then `issue` says why.
    std::optional<MailMessage> message;
    /// The text's first problem. Later ones are not reported.
    std::optional<MailParseIssue> issue;
};

/// Reads the syntax of mails and clue-board records: a header of "key：value" lines, then the body.
///
/// With `tolerateUnknownHeaderKeys`, as for mails, everything before the first blank line is header, and a line there
/// that cannot be used is dropped and reported. Without it, or without a blank line, the header is the leading lines
/// that have known keys.
class MailTextParser {
public:
    /// Any bytes parse; it fails only when there is no text at all.
    static MailParseResult TryParseText(std::optional<std::string_view> raw, std::string_view sourceFile,
                                        bool tolerateUnknownHeaderKeys);
    static MailParseResult TryParse(const engine::TextAsset* asset, bool tolerateUnknownHeaderKeys);

    /// Authors keep notes and drafts beside the texts under names that start with "_".
    static bool IsIgnoredFile(std::string_view assetName) { return assetName.starts_with('_'); }
};

}  // namespace documents
