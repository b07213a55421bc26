#pragma once

#include <string>
#include <string_view>

namespace run {

/// One text in the preference store. A change goes to the disk at once, and throws when it cannot.
class PreferenceEntry {
public:
    explicit PreferenceEntry(std::string_view key) : _key(key) {}

    const std::string& Key() const { return _key; }
    /// Empty when the key is absent.
    std::string Read() const;
    void Write(std::string text) const;
    void Delete() const;

private:
    std::string _key;
};

}  // namespace run
