/*
 * Compares two integers by a chosen method and gives the method's symbol for summaries. Neither
 * switch has a default case, so a value outside the enum reaches the return below it.
 */
#pragma once

#include <string_view>

#include "base/enum_names.h"

namespace world {

BASE_ENUM(CounterComparison, Equal, Greater, Less, GreaterOrEqual, LessOrEqual);

constexpr bool Compare(int left, CounterComparison method, int right) {
    switch (method) {
        case CounterComparison::Equal: return left == right;
        case CounterComparison::Greater: return left > right;
        case CounterComparison::Less: return left < right;
        case CounterComparison::GreaterOrEqual: return left >= right;
        case CounterComparison::LessOrEqual: return left <= right;
    }
    // An unknown method counts as met, whatever the numbers.
    return true;
}

constexpr std::string_view SymbolOf(CounterComparison method, std::string_view unknown = "?") {
    switch (method) {
        case CounterComparison::Equal: return "==";
        case CounterComparison::Greater: return ">";
        case CounterComparison::Less: return "<";
        case CounterComparison::GreaterOrEqual: return ">=";
        case CounterComparison::LessOrEqual: return "<=";
    }
    return unknown;
}

}  // namespace world
