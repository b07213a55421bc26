#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

// Times are read off the wall, so waiting for the disk counts. Other programs can only ever add to such a time, which
// is why each figure is the least of several repeats.
namespace bench {

using Figures = std::vector<double>;

double Milliseconds(const std::function<void()>& action);

/// The time that this thread spends on a processor: for a short action that cannot be repeated often enough to escape
/// being interrupted, and that waits for nothing.
double ProcessorMilliseconds(const std::function<void()>& action);

/// Runs each action `repeats` times, in turns so that all meet the same conditions, and answers each one's best time.
Figures BestMilliseconds(int repeats, const std::vector<std::function<void()>>& actions);

/// Takes the figures in a child process, where no font, picture or heap page is left from an earlier measurement.
/// Throws when the child fails.
Figures InFreshProcess(const std::function<Figures()>& measure);

/// The least of each figure over several fresh processes.
Figures BestOfFreshProcesses(int repeats, const std::function<Figures()>& measure);

/// The most memory that was ever resident, mapped files included.
double PeakMegabytes();

/// The resident memory that no file backs, once the allocator has given back what it can.
double HeldMegabytes();

/// Throws unless the game did what the measurement relies on.
void Require(bool condition, std::string_view expectation);

}  // namespace bench
