/*
 * Compiles a regular expression with PCRE2 and lists its matches in a text. The constructor either
 * holds a compiled pattern or throws, so FindAll uses it without a check. The matches are views
 * into the searched text, which must outlive them.
 */
#include "rules/cards/text/text_pattern.h"

// Must stand before the include: it maps the generic PCRE2 names to the 8-bit library, whose code
// type the header forward-declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

#include "base/format.h"
#include "base/text.h"

namespace rules {

namespace {

PCRE2_SPTR BytesOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

}  // namespace

std::optional<int> TextMatch::Number(int group) const {
    // A group number the pattern does not have makes `at` throw std::out_of_range.
    return base::ParseInt(groups.at(group));
}

TextPattern::TextPattern(std::string_view expression) : _code(nullptr, pcre2_code_free) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    _code.reset(pcre2_compile(BytesOf(expression), expression.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                              &error, &offset, nullptr));
    if (!_code) throw std::invalid_argument(base::Format("正则表达式「{0}」在第 {1} 字节处有误", expression, offset));
}

std::vector<TextMatch> TextPattern::FindAll(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> found(
        pcre2_match_data_create_from_pattern(_code.get(), nullptr), pcre2_match_data_free);
    if (!found) throw std::bad_alloc();

    std::vector<TextMatch> matches;
    // Each search resumes at the end of the last match. An empty match would leave `from` in place
    // and loop forever, so PCRE2_NOTEMPTY rules it out.
    for (size_t from = 0; from < text.size(); from = matches.back().end) {
        const int setGroups =
            pcre2_match(_code.get(), BytesOf(text), text.size(), from, PCRE2_NOTEMPTY, found.get(), nullptr);
        // No match and a matching error both end the search; matches found so far are kept.
        if (setGroups <= 0) break;

        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(found.get());
        TextMatch match{bounds[0], bounds[1], std::vector<std::string_view>(pcre2_get_ovector_count(found.get()))};
        // `setGroups` is one more than the highest group that matched. For (a)|(b) on "a" it is 2,
        // so group 2 keeps its empty view.
        for (int group = 0; group < setGroups; ++group, bounds += 2) {
            if (bounds[0] != PCRE2_UNSET) match.groups[group] = text.substr(bounds[0], bounds[1] - bounds[0]);
        }
        matches.push_back(std::move(match));
    }
    return matches;
}

}  // namespace rules
