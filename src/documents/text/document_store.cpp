/*
 * Holds the rules for ids that the stores share: handing out unique ones, matching and ordering
 * them without case.
 */
#include "documents/text/document_store.h"

#include "base/format.h"
#include "base/text.h"

namespace documents {

std::string UniqueIds::Claim(const std::string& id) {
    std::string candidate = id;
    // The set holds folded ids while the caller gets the authored case back. With "a" and "a#2"
    // taken, "A" tries "A#2" and ends as "A#3".
    for (int n = 2; !_taken.insert(base::FoldCase(candidate)).second; ++n) candidate = base::Format("{}#{}", id, n);
    return candidate;
}

bool NamesId(std::string_view asked, std::string_view id) {
    // Only the request is trimmed; the stored id is compared as it is.
    return !base::IsBlank(asked) && base::EqualsIgnoreCase(base::Trim(asked), id);
}

int CompareIgnoreCase(std::string_view left, std::string_view right) {
    return base::CompareOrdinal(base::FoldCase(left), base::FoldCase(right));
}

}  // namespace documents
