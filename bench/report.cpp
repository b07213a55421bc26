/*
 * Judges figures against budgets, prints a line for each and keeps the counts from which `main`
 * derives the exit status. The bound methods all pass through `Add`, which sorts a figure into
 * met, missed or failed.
 */
#include "report.h"

#include <fmt/core.h>

#include <cmath>

namespace bench {

void Report::AtMost(std::string_view figure, double value, double budget, std::string_view unit) {
    Add(value <= budget, figure, value, "at most", budget, unit);
}

void Report::AtLeast(std::string_view figure, double value, double budget, std::string_view unit) {
    Add(value >= budget, figure, value, "at least", budget, unit);
}

void Report::MemoryAtMost(std::string_view figure, double megabytes, double budget) {
    Add(megabytes <= budget, figure, megabytes, "at most", budget, "MB");
    // `Add` counts a value that is not finite as a failure, not a miss. Leaving it out here too
    // keeps this count within `_missed`, from which `main` subtracts it.
    if (std::isfinite(megabytes) && megabytes > budget) ++_missedMemory;
}

void Report::Failed(std::string_view group, std::string_view reason) {
    ++_failures;
    fmt::print("FAILED  {}: {}\n", group, reason);
}

void Report::Note(std::string_view text) {
    fmt::print("          {}\n", text);
}

void Report::Add(bool met, std::string_view figure, double value, std::string_view bound, double budget,
                 std::string_view unit) {
    // This comes before `met` is used, since an infinite value would pass an `AtLeast` budget.
    if (!std::isfinite(value)) return Failed(figure, fmt::format("the figure came out as {}", value));
    if (!met) ++_missed;
    // Figures without a unit are printed without decimals, but `met` was decided on the exact
    // value.
    fmt::print("{:<8}{:<58}{:>8.{}f} {:<6} {} {}\n", met ? "ok" : "MISSED", figure, value, unit.empty() ? 0 : 2, unit,
               bound, budget);
}

}  // namespace bench
