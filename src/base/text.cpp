/*
 * Reads UTF-8 one code point at a time: NextCodePoint decodes at a byte offset and moves it on,
 * and the trimming, comparing and measuring functions build on it. Trimming and cutting return
 * slices of the original bytes, so invalid bytes survive them, while case mapping decodes, maps
 * and encodes again, which turns such bytes into U+FFFD. Utf16Length, TakeUtf16 and CompareOrdinal
 * reckon in UTF-16 units without building any UTF-16 text.
 */
#include "base/text.h"

#include <utf8proc.h>

#include <array>
#include <charconv>

namespace base {
namespace {

constexpr char32_t Replacement = 0xFFFD;

int Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

/// In UTF-16 the characters beyond U+FFFF, being surrogates, come before U+E000.
char32_t Utf16Rank(char32_t codePoint) {
    // Lifts this range above U+10FFFF, the last code point: U+FF01 ranks as 0x11FF01 and so sorts
    // after U+1F600, whose surrogates start at 0xD83D.
    return codePoint >= 0xE000 && codePoint <= 0xFFFF ? codePoint + 0x110000 : codePoint;
}

utf8proc_category_t CategoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

// Maps one code point to exactly one, so case changes that would need several letters are not
// made.
std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = Decode(text);
    for (char32_t& codePoint : codePoints) {
        codePoint = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(codePoint)));
    }
    return Encode(codePoints);
}

size_t FirstVisible(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (!IsWhiteSpace(NextCodePoint(text, offset))) return start;
    }
    // For blank text the result is the size, which substr still accepts and answers with an empty
    // view.
    return text.size();
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                                     static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
    // An invalid sequence moves the offset by one byte, so loops over the text end and reading
    // resumes at the next byte.
    offset += length > 0 ? static_cast<size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(codePoint) : Replacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string Encode(char32_t codePoint) {
    const auto value = static_cast<utf8proc_int32_t>(codePoint);
    std::array<utf8proc_uint8_t, 4> bytes{};
    // Surrogates and values beyond U+10FFFF cannot be encoded and become U+FFFD, so the length is
    // 1 to 4.
    const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(value) ? value : Replacement, bytes.data());
    return {bytes.begin(), bytes.begin() + length};
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += Encode(codePoint);
    return text;
}

bool IsWhiteSpace(char32_t codePoint) {
    // These are control characters by category, so the separator categories below would miss them.
    if ((codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == 0x85) return true;
    const utf8proc_category_t category = CategoryOf(codePoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t codePoint) {
    return CategoryOf(codePoint) == UTF8PROC_CATEGORY_CC;
}

bool IsBlank(std::string_view text) {
    return FirstVisible(text) == text.size();
}

std::string Trim(std::string_view text) {
    return TrimEnd(text.substr(FirstVisible(text)));
}

std::string TrimStart(std::string_view text) {
    return std::string(text.substr(FirstVisible(text)));
}

std::string TrimEnd(std::string_view text) {
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        // Moves the end past each visible character. "a b " sets it to 1, then 3, and the last
        // space is left off; blank text leaves it at 0.
        if (!IsWhiteSpace(NextCodePoint(text, offset))) end = offset;
    }
    return std::string(text.substr(0, end));
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, utf8proc_tolower);
}

// Upper case joins forms that lower case keeps apart: both small sigmas, σ and ς, become Σ.
std::string FoldCase(std::string_view text) {
    return MapCodePoints(text, utf8proc_toupper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return FoldCase(left) == FoldCase(right);
}

int CompareOrdinal(std::string_view left, std::string_view right) {
    size_t leftOffset = 0;
    size_t rightOffset = 0;
    while (leftOffset < left.size() && rightOffset < right.size()) {
        const char32_t leftRank = Utf16Rank(NextCodePoint(left, leftOffset));
        const char32_t rightRank = Utf16Rank(NextCodePoint(right, rightOffset));
        if (leftRank != rightRank) return leftRank < rightRank ? -1 : 1;
    }
    // One text is a prefix of the other, or they are equal. For "ab" and "abc" this is 0 - 1, so
    // the shorter comes first.
    return static_cast<int>(leftOffset < left.size()) - static_cast<int>(rightOffset < right.size());
}

int CodePointCount(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size();) units += Utf16Units(NextCodePoint(text, offset));
    return units;
}

std::string TakeUtf16(std::string_view text, int units) {
    size_t end = 0;
    // The end catches up with the offset only in the loop's step, so the break leaves out a
    // character that does not fit. With 2 units, "a" and U+1F600 give 1, then -1, and the result
    // is "a".
    for (size_t offset = 0; offset < text.size() && units > 0; end = offset) {
        units -= Utf16Units(NextCodePoint(text, offset));
        if (units < 0) break;
    }
    return std::string(text.substr(0, end));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so the text is then returned as one piece.
    for (size_t found = 0; !separator.empty() && (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

// Inserted text is not searched again, and an empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::optional<int> ParseInt(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // from_chars takes a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses empty text and overflow by the error, and trailing characters as in "12a" by the end
    // pointer.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace base
