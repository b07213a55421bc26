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

/// From now on each measurement takes one fresh process instead of several: quick, for seeing that every figure can
/// still be taken, but with times that may be far from the best.
void MeasureOnce();
bool IsMeasuringOnce();

/// Runs each action `repeats` times, in turns so that all meet the same conditions, and answers each one's best time.
Figures BestMilliseconds(int repeats, const std::vector<std::function<void()>>& actions);

/// Takes the figures in a child process, where no font, picture or heap page is left from an earlier measurement.
/// Throws when the child fails.
Figures InFreshProcess(const std::function<Figures()>& measure);

/// The least of each figure over several fresh processes, or one after `MeasureOnce`. Throws unless each hands over
/// the same figures, at least one.
Figures BestOfFreshProcesses(int repeats, const std::function<Figures()>& measure);

/// Throws when the measurement handed over fewer figures.
double FigureAt(const Figures& figures, size_t index);

/// The most memory that was ever resident, mapped files included.
double PeakMegabytes();

/// The resident memory that no file backs, once the allocator has given back what it can.
double HeldMegabytes();

/// Throws unless the game did what the measurement relies on.
void Require(bool condition, std::string_view expectation);

}  // namespace bench
