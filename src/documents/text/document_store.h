#pragma once

#include <set>
#include <string>
#include <string_view>

// What the store of mails and the store of records have in common.
namespace documents {

/// The ids that one load has given out, compared without case.
class UniqueIds {
public:
    /// Takes the id itself when it is free, and otherwise the first free one of "id#2", "id#3" and so on.
    std::string Claim(const std::string& id);

private:
    std::set<std::string> _taken;
};

/// Whether a caller who asks for `asked` means `id`. A blank request means none.
bool NamesId(std::string_view asked, std::string_view id);

int CompareIgnoreCase(std::string_view left, std::string_view right);

/// Negative, zero or positive: by sort order, then source name, then id.
template <class Document>
int CompareDocuments(const Document& a, const Document& b) {
    if (a.SortOrder != b.SortOrder) return a.SortOrder < b.SortOrder ? -1 : 1;
    const int bySource = CompareIgnoreCase(a.SourceFile, b.SourceFile);
    return bySource != 0 ? bySource : CompareIgnoreCase(a.Id, b.Id);
}

}  // namespace documents
