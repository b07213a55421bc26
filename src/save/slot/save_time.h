#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace save {

using SaveTime = std::chrono::sys_seconds;

/// ISO 8601 with seven decimals: "2107-10-02T06:50:00.0000000Z".
std::string FormatUtc(std::chrono::system_clock::time_point time);
/// Also takes an offset such as "+08:00" in place of the "Z"; a time with neither is local. Drops the decimals.
std::optional<SaveTime> ParseUtc(std::string_view text);
/// "2107-10-02 14:50"
std::string FormatLocalMinute(SaveTime time);

}  // namespace save
