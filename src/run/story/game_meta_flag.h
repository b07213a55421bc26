#pragma once

#include <optional>

#include "run/story/named_values.h"

namespace run {

/// Flags of the device rather than of a save: they survive a new game. Once `EnableRuntime` has been called, every
/// change is written to one preference entry, a line "name=1" or "name=0" for each flag.
class GameMetaFlag {
public:
    static constexpr std::string_view PrefsKey = "Velloran.MetaFlags";
    static constexpr std::string_view EndingCompletedFlag = "结局.完成";

    static bool RuntimeEnabled();
    /// The first call replaces the flags in memory by the stored ones.
    static void EnableRuntime();
    static void Reload();

    static bool Get(std::string_view name);
    static bool Has(std::string_view name);
    static void Set(std::string_view name, bool value);
    static bool Remove(std::string_view name);
    static void Clear();
    static const FlagMap& GetAll();

    static std::string Encode();
    /// Replaces the flags without storing them; answers the number of malformed lines.
    static int Decode(std::string_view text);
    /// Percent-encodes the four characters that would break a line.
    static std::string Escape(std::string_view name);
    static std::string Unescape(std::string_view text);
    /// The value of one hexadecimal digit, in either case.
    static std::optional<int> TryParseHex(char digit);

    static std::string Describe();
    static void ResetStatics();
};

}  // namespace run
