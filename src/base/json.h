#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their order. It spares every other file the parser's heavy header.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;
    using Value = std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object>;

    Json() = default;
    explicit Json(Value value) : _value(std::move(value)) {}

    /// Throws `JsonError` for anything malformed, invalid UTF-8 and absurd nesting included.
    static Json Parse(std::string_view text);
    /// Compact, with Chinese unescaped.
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }

    /// The value as one of the types of `Value`; null when it is another.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&_value);
    }

    /// An object's member; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;

private:
    Value _value;
};

}  // namespace base
