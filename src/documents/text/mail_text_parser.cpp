/*
 * Turns a text into a message by splitting it into lines, reading the first ones as headers and
 * joining the rest as the body. TryParse takes the text and name out of an asset and passes them
 * to TryParseText, which makes a MessageReader for that one text. The reader stores each header in
 * its message as it goes and keeps the first problem it meets. A result can therefore hold a
 * message and an issue together.
 */
#include "documents/text/mail_text_parser.h"

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "engine/assets/asset.h"

namespace documents {
namespace {

using Lines = std::span<const std::string>;

struct HeaderPair {
    std::string key;
    std::string value;
};

std::vector<std::string> SplitLines(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\uFEFF";
    // A mark left in place would stand in front of the first key.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // The pairs are replaced first. If lone "\r" went first, each "\r\n" would become two breaks,
    // and the blank line between them would end the header early.
    return base::Split(base::ReplaceAll(base::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n");
}

std::optional<size_t> FindFirstBlankLine(Lines lines) {
    const auto blank = std::ranges::find_if(lines, base::IsBlank);
    return blank == lines.end() ? std::nullopt : std::optional<size_t>(blank - lines.begin());
}

std::optional<HeaderPair> TrySplitHeader(std::string_view line) {
    const std::u32string text = base::Decode(line);
    // The first colon of either width ends the key, so "time: 12:30" gives "time" and "12:30". The
    // search runs on code points because the full-width colon takes several bytes, and single
    // bytes of it also occur in other characters.
    const size_t colon = text.find_first_of(U"：:");
    if (colon == text.npos) return std::nullopt;
    HeaderPair pair{base::Trim(base::Encode(text.substr(0, colon))), base::Trim(base::Encode(text.substr(colon + 1)))};
    // A line that starts with a colon is no header, but an empty value is accepted, as in "tag:".
    if (pair.key.empty()) return std::nullopt;
    return pair;
}

std::string ClipForIssue(std::string_view line) {
    constexpr int MaxLength = 30;
    const std::string trimmed = base::Trim(line);
    // The ellipsis is added after the cut, so a clipped line can be 31 units long.
    return base::Utf16Length(trimmed) > MaxLength ? base::TakeUtf16(trimmed, MaxLength) + "…" : trimmed;
}

/// Null for a key that names no text field.
std::string MailMessage::*TextFieldOf(std::string_view lowerKey) {
    using Mail = MailMessage;
    // clang-format off
    static const std::map<std::string_view, std::string Mail::*> fields{
        {"id", &Mail::Id}, {"编号", &Mail::Id},
        {"subject", &Mail::Subject}, {"主题", &Mail::Subject},
        {"sender", &Mail::Sender}, {"发件人", &Mail::Sender},
        {"recipient", &Mail::Recipient}, {"收件人", &Mail::Recipient},
        {"time", &Mail::Time}, {"sent", &Mail::Time}, {"date", &Mail::Time}, {"时间", &Mail::Time},
        {"日期", &Mail::Time}, {"发件时间", &Mail::Time}, {"发件日期", &Mail::Time}, {"发送时间", &Mail::Time},
        {"location", &Mail::Location}, {"地点", &Mail::Location}, {"记录地点", &Mail::Location},
        {"tag", &Mail::Tag}, {"标签", &Mail::Tag},
    };
    // clang-format on
    const auto field = fields.find(lowerKey);
    return field == fields.end() ? nullptr : field->second;
}

bool IsLockKey(std::string_view key) {
    const std::string lowerKey = base::ToLower(key);
    return lowerKey == "锁定" || lowerKey == "locked";
}

std::string TrimTrailingPunctuation(std::string_view value) {
    const std::u32string text = base::Decode(value);
    // For a value made up of punctuation alone the search gives npos, and npos + 1 wraps to 0, so
    // the result is empty.
    return base::Encode(text.substr(0, text.find_last_not_of(U"。．.，,；;！!？?") + 1));
}

std::optional<bool> TryParseBool(std::string_view value) {
    constexpr std::string_view Yes[] = {"是", "需要", "1", "true", "yes", "y"};
    constexpr std::string_view No[] = {"否", "不需要", "0", "false", "no", "n"};
    // TrySplitHeader has already trimmed the value, so its punctuation stands at the very end. The
    // trim here removes a space in front of that: "Yes !" becomes "yes".
    const std::string word = base::ToLower(base::Trim(TrimTrailingPunctuation(value)));
    if (std::ranges::count(Yes, word) > 0) return true;
    if (std::ranges::count(No, word) > 0) return false;
    return std::nullopt;
}

/// The line without a leading "- " or "1." and the like.
std::string StripListMarker(std::string_view line) {
    constexpr std::u32string_view Bullets = U"*-·•";
    constexpr std::u32string_view NumberMarks = U").、";
    const std::u32string text = base::Decode(base::Trim(line));
    // This is the first character after any leading digits. "1. locked: yes" gives 1, where the
    // dot is a marker, and "- locked: yes" gives 0, where the dash is one. "12 locked" gives 2, a
    // space, so nothing is removed.
    const size_t mark = text.find_first_not_of(U"0123456789０１２３４５６７８９");
    // Empty lines and bare numbers end here, so text[mark] below has a character to read.
    if (mark == text.npos) return base::Encode(text);
    const bool isMarker = mark == 0 ? Bullets.find(text[mark]) != text.npos
                                    : NumberMarks.find(text[mark]) != text.npos && mark + 1 < text.size();
    return base::TrimStart(base::Encode(text.substr(isMarker ? mark + 1 : 0)));
}

bool HasLockHeaderInBody(Lines body) {
    return std::ranges::any_of(body, [](const std::string& line) {
        // The list marker goes first, so that "- locked: yes" is found as well. The value is not
        // looked at.
        const std::optional<HeaderPair> pair = TrySplitHeader(StripListMarker(line));
        return pair && IsLockKey(pair->key);
    });
}

/// Only line breaks are trimmed, so that an indented first line stays so.
std::string JoinBody(Lines body) {
    while (!body.empty() && body.front().empty()) body = body.subspan(1);
    while (!body.empty() && body.back().empty()) body = body.first(body.size() - 1);
    return base::Join(body, "\n");
}

/// The parse of one text.
class MessageReader {
public:
    // The name is set before anything is read, because Report puts it into the issue and Read
    // falls back on it for the id and subject.
    explicit MessageReader(std::string sourceFile) { _message.SourceFile = std::move(sourceFile); }

    MailParseResult Read(Lines lines, bool tolerateUnknownHeaderKeys) {
        // A strict read doesn't look for a blank line, so it takes the ReadLeadingRun path below,
        // as does a tolerant read that finds none.
        const std::optional<size_t> blankLine = tolerateUnknownHeaderKeys ? FindFirstBlankLine(lines) : std::nullopt;
        if (blankLine) ReadWholeHeader(lines.first(*blankLine));
        const Lines body = lines.subspan(blankLine ? *blankLine + 1 : ReadLeadingRun(lines));

        // A header with an empty value, such as "id:", gets the default too.
        if (_message.Id.empty()) _message.Id = _message.SourceFile;
        if (_message.Subject.empty()) _message.Subject = _message.SourceFile;
        _message.Body = JoinBody(body);
        // Such a line in the body locks nothing. It is reported only if the header left the mail
        // unlocked.
        if (!_message.RequiresUnlock && HasLockHeaderInBody(body)) {
            Report("正文里出现了「锁定：…」：它不会生效，锁定必须写在空行之前的头部 —— 这封邮件会一直可见。");
        }
        return {_message, _issue};
    }

private:
    void ReadWholeHeader(Lines header) {
        int number = 0;
        for (const std::string& line : header) {
            ++number;
            const std::optional<HeaderPair> pair = TrySplitHeader(line);
            if (!pair) {
                Report(base::Format("头部第 {} 行不是「键：值」，已忽略：{}", number, ClipForIssue(line)));
            } else if (!ApplyHeader(*pair)) {
                Report(
                    base::Format("头部有无法识别的键「{}」（第 {} 行），已忽略；若这行其实是正文，请在头部后面空一行。",
                                 pair->key, number));
            }
        }
    }

    /// Answers how many lines were header.
    size_t ReadLeadingRun(Lines lines) {
        size_t count = 0;
        for (; count < lines.size(); ++count) {
            const std::optional<HeaderPair> pair = TrySplitHeader(lines[count]);
            // ApplyHeader both tests the key and stores the value. The line that stops the loop is
            // not counted and so stays in the body.
            if (!pair || !ApplyHeader(*pair)) break;
        }
        return count;
    }

    /// False for an unknown key.
    bool ApplyHeader(const HeaderPair& pair) {
        const std::string key = base::ToLower(pair.key);
        if (const auto field = TextFieldOf(key)) {
            // When a key is repeated, or given under two of its names, the last value stands.
            _message.*field = pair.value;
        } else if (key == "order" || key == "顺序") {
            // An unreadable number keeps the order as it was. The key is still known, so the line
            // counts as header.
            _message.SortOrder = base::ParseInt(pair.value).value_or(_message.SortOrder);
        } else if (IsLockKey(key)) {
            ApplyLock(pair.value);
        } else {
            return false;
        }
        return true;
    }

    // A word that TryParseBool cannot read is reported and leaves the flag untouched, yet the line
    // still counts as header.
    void ApplyLock(const std::string& value) {
        if (const std::optional<bool> locked = TryParseBool(value)) {
            _message.RequiresUnlock = *locked;
        } else {
            Report(base::Format("「锁定」的值「{}」看不懂，按不锁定处理；请写「是」或「否」。", value));
        }
    }

    void Report(std::string problem) {
        // Headers are read before the body is checked, so a header problem takes the place of the
        // warning about the body.
        if (!_issue) _issue = MailParseIssue{_message.SourceFile, std::move(problem)};
    }

    MailMessage _message;
    std::optional<MailParseIssue> _issue;
};

}  // namespace

MailParseResult MailTextParser::TryParseText(std::optional<std::string_view> raw, std::string_view sourceFile,
                                             bool tolerateUnknownHeaderKeys) {
    // This name also becomes the id and subject of a text that gives none.
    const std::string source(sourceFile.empty() ? "(未命名)" : sourceFile);
    // Only a missing text ends without a message. An empty one is still read and gets its id and
    // subject from the source name.
    if (!raw) return {.issue = MailParseIssue{source, "文本内容为空"}};
    return MessageReader(source).Read(SplitLines(*raw), tolerateUnknownHeaderKeys);
}

MailParseResult MailTextParser::TryParse(const engine::TextAsset* asset, bool tolerateUnknownHeaderKeys) {
    if (!asset) return {.issue = MailParseIssue{"(null)", "TextAsset 为空"}};
    return TryParseText(asset->text, asset->Name(), tolerateUnknownHeaderKeys);
}

}  // namespace documents
