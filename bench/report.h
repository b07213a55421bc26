#pragma once

#include <string_view>

namespace bench {

/// Prints each figure beside its budget as it comes in, and counts those that are missed and those that could not be
/// taken at all.
class Report {
public:
    void AtMost(std::string_view figure, double value, double budget, std::string_view unit = "");
    void AtLeast(std::string_view figure, double value, double budget, std::string_view unit = "");
    /// Memory, unlike time, hardly depends on what else the machine is doing, so one taking says enough.
    void MemoryAtMost(std::string_view figure, double megabytes, double budget);
    /// For a group whose figures could not be taken.
    void Failed(std::string_view group, std::string_view reason);
    /// Explains the figure above it.
    static void Note(std::string_view text);

    int Missed() const { return _missed; }
    int MissedMemory() const { return _missedMemory; }
    /// A value that is no number, or endless, counts here too.
    int Failures() const { return _failures; }

private:
    void Add(bool met, std::string_view figure, double value, std::string_view bound, double budget,
             std::string_view unit);

    int _missed = 0;
    int _missedMemory = 0;
    int _failures = 0;
};

}  // namespace bench
