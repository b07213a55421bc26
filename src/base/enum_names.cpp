/*
 * Parses the text of an enum's member list into names and values, and looks members up in either
 * direction.
 */
#include "base/enum_names.h"

#include "base/text.h"

namespace base {

EnumTable::EnumTable(std::string_view declaration) {
    // Counts as C++ does: "A, B = 4, C" gives 0, 4 and 5.
    int next = 0;
    for (const std::string& entry : Split(declaration, ",")) {
        if (IsBlank(entry)) continue;
        const std::vector<std::string> sides = Split(entry, "=");
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        _members.push_back({Trim(sides[0]), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    // When two members share a value, the one declared first gives the name.
    for (const Member& member : _members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace base
