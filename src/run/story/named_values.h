#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/text.h"

namespace run {

/// Values by exact name. The empty name is never stored.
template <class Value>
class NamedValues {
public:
    using Map = std::map<std::string, Value, base::OrdinalLess>;

    const Map& All() const { return _values; }
    bool Has(std::string_view name) const { return _values.contains(name); }

    /// False or 0 for an unknown name.
    Value Get(std::string_view name) const {
        const auto found = _values.find(name);
        return found == _values.end() ? Value{} : found->second;
    }

    /// False when the name was refused.
    bool Set(std::string_view name, Value value) {
        if (!name.empty()) _values[std::string(name)] = value;
        return !name.empty();
    }

    bool Remove(std::string_view name) { return _values.erase(std::string(name)) > 0; }

    void Replace(Map values) {
        values.erase("");
        _values = std::move(values);
    }

    /// "name=value、name=value" for logs, or "【无】".
    std::string Describe() const {
        std::vector<std::string> items;
        for (const auto& [name, value] : _values) items.push_back(name + "=" + TextOf(value));
        return items.empty() ? "【无】" : base::Join(items, "、");
    }

private:
    static std::string TextOf(bool value) { return value ? "真" : "假"; }
    static std::string TextOf(int value) { return std::to_string(value); }

    Map _values;
};

using FlagMap = NamedValues<bool>::Map;
using CounterMap = NamedValues<int>::Map;

}  // namespace run
