#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A small store of strings and integers that outlives saves, kept in one file of the persistent folder.
class Preferences {
public:
    static bool Has(std::string_view key);
    /// The fallback also serves when the key holds the other type.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void Delete(std::string_view key);

    /// Replaces the file in one step, as also happens when the game quits. False, with a warning, when that fails.
    static bool Save();
};

}  // namespace engine
