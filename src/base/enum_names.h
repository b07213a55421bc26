#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose members can be printed, listed and read from assets by name:
///     BASE_ENUM(Faction, Player, Enemy);    BASE_ENUM(SaveKind, ShopOpen = 1, CampfireEnter = 4);
/// An explicit value must be a decimal number.
#define BASE_ENUM(Name, ...)                                \
    enum class Name : int;                                  \
    inline const ::base::EnumTable& EnumTableOf(Name) {     \
        static const ::base::EnumTable table(#__VA_ARGS__); \
        return table;                                       \
    }                                                       \
    enum class Name : int { __VA_ARGS__ }

namespace base {

/// The members of one enum, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return _members; }
    /// A value that no member has is written as its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

template <class T>
concept NamedEnum = requires(T value) {
    EnumTableOf(value);
};

template <NamedEnum T>
std::string EnumName(T value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const auto& member : EnumTableOf(T{}).Members()) values.push_back(static_cast<T>(member.value));
    return values;
}

}  // namespace base
