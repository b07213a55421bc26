#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "rules/cards/text/text_pattern.h"

namespace rules {

/// A kind of phrase with a number in it.
struct NumberPhrase {
    TextPattern pattern;
    int numberGroup = 1;
};

/// Rewrites the number phrases of one text. Every step searches the text as it was written and the first to claim a
/// phrase keeps it, so a number that one step wrote is never mistaken for another step's.
class PhraseRewriter {
public:
    using Rewrite = std::function<std::string(const TextMatch&)>;

    /// The text must outlive the rewriter.
    explicit PhraseRewriter(std::string_view text) : _text(text) {}

    /// Rewrites each such phrase that holds the printed number; none when that number is not above 0. Says whether
    /// there was one.
    bool ReplaceAll(const NumberPhrase& phrase, int printedNumber, const Rewrite& rewrite);
    /// Adds words at a place of the written text that lies inside no rewritten phrase. Says whether it could.
    bool Insert(size_t at, std::string_view words);
    /// Whether a step has already rewritten a phrase that overlaps this match of the written text.
    bool IsClaimed(const TextMatch& match) const;
    std::string Result() const;

private:
    struct Edit {
        size_t end;
        std::string replacement;
    };

    std::string_view _text;
    /// By where they begin.
    std::map<size_t, Edit> _edits;
};

}  // namespace rules
