/*
 * Converts save times between UTC seconds and text. Saves are written in UTC, while the player
 * sees local time.
 */
#include "save/slot/save_time.h"

#include <fmt/chrono.h>

#include <cstring>
#include <ctime>

#include "base/text.h"

namespace save {
namespace {

using std::chrono::seconds;

std::time_t SecondsOf(SaveTime time) {
    return time.time_since_epoch().count();
}

}  // namespace

std::string FormatUtc(std::chrono::system_clock::time_point time) {
    // Flooring keeps the fraction from going negative, even before 1970.
    const SaveTime whole = std::chrono::floor<seconds>(time);
    const std::chrono::nanoseconds fraction = time - whole;
    // Counts in steps of 100 ns: half a second is 500,000,000 ns, printed as "5000000".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(SecondsOf(whole)), fraction.count() / 100);
}

std::optional<SaveTime> ParseUtc(std::string_view text) {
    const std::string trimmed = base::Trim(text);
    std::tm fields{};
    const char* rest = strptime(trimmed.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    if (!rest) return std::nullopt;
    if (*rest == '.') rest += 1 + std::strspn(rest + 1, "0123456789");

    if (*rest == '\0') {
        // Lets `mktime` work out whether daylight saving time applied at that local time.
        fields.tm_isdst = -1;
        return SaveTime(seconds(std::mktime(&fields)));
    }
    std::tm zone{};
    rest = strptime(rest, "%z", &zone);
    if (!rest || *rest != '\0') return std::nullopt;
    // "14:50:00+08:00" is read as if it were UTC, then loses 28,800 seconds, which gives 06:50
    // UTC.
    return SaveTime(seconds(timegm(&fields) - zone.tm_gmtoff));
}

std::string FormatLocalMinute(SaveTime time) {
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(SecondsOf(time)));
}

}  // namespace save
