/*
 * Collects edits to one text, keyed by where they begin in it, and applies them together at the
 * end. Searches and positions refer to the unedited text throughout, so earlier edits never shift
 * later ones.
 */
#include "rules/cards/text/phrase_rewriter.h"

#include <algorithm>

namespace rules {

bool PhraseRewriter::ReplaceAll(const NumberPhrase& phrase, int printedNumber, const Rewrite& rewrite) {
    if (printedNumber <= 0) return false;
    bool found = false;
    for (const TextMatch& match : phrase.pattern.FindAll(_text)) {
        if (match.Number(phrase.numberGroup) == printedNumber && !IsClaimed(match)) {
            _edits.emplace(match.begin, Edit{match.end, rewrite(match)});
            found = true;
        }
    }
    return found;
}

bool PhraseRewriter::Insert(size_t at, std::string_view words) {
    if (at > _text.size() || IsClaimed(TextMatch{.begin = at, .end = at})) return false;
    // The map holds one edit per position, so a second insertion at the same place is refused.
    return _edits.emplace(at, Edit{at, std::string(words)}).second;
}

bool PhraseRewriter::IsClaimed(const TextMatch& match) const {
    // A place between two characters is claimed by a phrase around it, not by one that ends or starts there.
    const size_t end = std::max(match.end, match.begin + 1);
    return std::ranges::any_of(_edits, [&](const auto& edit) {
        return edit.first < end && match.begin < edit.second.end && edit.first != edit.second.end;
    });
}

std::string PhraseRewriter::Result() const {
    std::string result;
    size_t copied = 0;
    // The map yields edits from left to right. They must not overlap, because `begin - copied` is
    // unsigned and would wrap around.
    for (const auto& [begin, edit] : _edits) {
        result.append(_text, copied, begin - copied).append(edit.replacement);
        copied = edit.end;
    }
    return result.append(_text, copied);
}

}  // namespace rules
