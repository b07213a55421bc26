/*
 * Turns numbers, class names and the current time into text, with a correcting step around each
 * library conversion.
 */
#include "base/format.h"

#include <cxxabi.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "base/text.h"

namespace base {
namespace {

/// Cut to the seven digits that a float holds.
double AsPreciseAsAFloat(double value) {
    const std::string digits = fmt::format("{:.7g}", value);
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::string Decimals(double value, int places) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Our numbers are floats: 0.145f is a little under 0.145, yet is meant as the half that rounds up.
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    // 0.145f at two places scales to about 14.4999996; seven digits make that 14.5, which rounds
    // to 15 and gives 0.15. From a million on, seven digits would leave no decimals and could
    // alter whole digits, so the value stays as it is.
    const double meant = std::abs(scaled) < 1e6 ? AsPreciseAsAFloat(scaled) : scaled;
    std::string text = fmt::format("{:.{}f}", std::round(meant) / scale, places);
    // Needs a decimal point: "2.50" becomes "2.5" and "3.00" becomes "3", but "100" must keep its
    // zeros.
    if (places > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // -0.001 at two places rounds to negative zero, whose sign is dropped here.
    return text == "-0" ? "0" : text;
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; when it yields null, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as their own colons would mislead the search below:
    // "base::Event<app::Item>" becomes "base::Event", then "Event".
    name = name.substr(0, name.find('<'));
    const size_t lastColon = name.rfind(':');
    return std::string(lastColon == std::string_view::npos ? name : name.substr(lastColon + 1));
}

std::string LocalTimeText(std::string_view pattern) {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // strftime knows no milliseconds, so they enter the pattern beforehand, 7 as "007".
    const std::string withMilliseconds = ReplaceAll(pattern, "%f", fmt::format("{:03}", now.tv_nsec / 1'000'000));
    std::array<char, 128> buffer{};
    // A result that does not fit the buffer makes strftime return 0, which gives an empty string.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), withMilliseconds.c_str(), &local)};
}

}  // namespace base
