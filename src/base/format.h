#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/enum_names.h"

namespace base {

namespace detail {

template <class T>
decltype(auto) Printable(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else {
        return (value);
    }
}

}  // namespace detail

/// A literal with `{}` or `{0}` holes, checked against its arguments when it is compiled.
template <class... Args>
using FormatText = fmt::format_string<decltype(detail::Printable(std::declval<const Args&>()))...>;

/// Formats in the manner of our logs: True and False, enum member names, floats without trailing zeros.
template <class... Args>
std::string Format(FormatText<Args...> text, const Args&... args) {
    return fmt::vformat(text, fmt::make_format_args(detail::Printable(args)...));
}

/// At most `places` decimals, halves away from zero, no trailing zeros: the pattern "0.##" is `Decimals(value, 2)`.
std::string Decimals(double value, int places);

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// The local time now, by a strftime pattern in which "%f" stands for milliseconds.
std::string LocalTimeText(std::string_view pattern);

}  // namespace base
