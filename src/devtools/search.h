#pragma once

#include <algorithm>
#include <initializer_list>

#include "base/text.h"

namespace devtools {

/// Whether one of the texts contains what was typed into a search field, whatever the case. Nothing typed finds all.
inline bool MatchesSearch(std::string_view typed, std::initializer_list<std::string_view> texts) {
    const std::string wanted = base::FoldCase(typed);
    return wanted.empty() || std::ranges::any_of(texts, [&](std::string_view text) {
               return base::Contains(base::FoldCase(text), wanted);
           });
}

}  // namespace devtools
