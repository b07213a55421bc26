#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text, handled by code point. Nothing here splits a character; an invalid byte reads as U+FFFD.
namespace base {

/// The code point at `offset`, which must lie inside the text and is moved past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);

/// Unicode white space, U+3000 included.
bool IsWhiteSpace(char32_t codePoint);
bool IsControl(char32_t codePoint);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

std::string ToLower(std::string_view text);
/// The form under which texts that differ only in case are equal; use it as the key of a case-blind table.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Negative, zero or positive, by UTF-16 code unit.
int CompareOrdinal(std::string_view left, std::string_view right);

struct OrdinalLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const { return CompareOrdinal(left, right) < 0; }
};

int CodePointCount(std::string_view text);
int Utf16Length(std::string_view text);
/// The longest start of the text that has at most `units` UTF-16 units.
std::string TakeUtf16(std::string_view text, int units);

bool Contains(std::string_view text, std::string_view part);
/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A whole decimal number with an optional sign and white space around it; none when it does not fit an int.
std::optional<int> ParseInt(std::string_view text);

}  // namespace base
