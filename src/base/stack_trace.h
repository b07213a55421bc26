#pragma once

#include <string>
#include <vector>

namespace base {

/// The calls that led to one moment. Taking one costs microseconds; names are looked up only for `Text`.
class StackTrace {
public:
    /// Starts at the caller.
    static StackTrace Capture();

    /// One line for each frame, innermost first: the function's name where the executable exports it, then the file
    /// and the offset, which `addr2line` turns into a line of source.
    std::string Text() const;

private:
    std::vector<void*> _frames;
};

}  // namespace base
