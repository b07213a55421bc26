#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace rules {

/// One place where a pattern matched. It points into the searched text.
struct TextMatch {
    size_t begin = 0;
    size_t end = 0;
    /// The whole match, then each group; empty for a group that took no part.
    std::vector<std::string_view> groups;

    /// None for foreign digits and for a number too large for an int.
    std::optional<int> Number(int group) const;
};

/// A compiled regular expression that works on characters, with Unicode's idea of white space.
class TextPattern {
public:
    /// Throws `std::invalid_argument` for a malformed expression.
    explicit TextPattern(std::string_view expression);

    /// The non-empty matches from left to right; they do not overlap.
    std::vector<TextMatch> FindAll(std::string_view text) const;

private:
    std::unique_ptr<pcre2_real_code_8, void (*)(pcre2_real_code_8*)> _code;
};

}  // namespace rules
