#pragma once

#include <functional>
#include <string>
#include <vector>

namespace soak {

struct FuzzTarget {
    /// Well-formed inputs to start from.
    std::vector<std::string> samples;
    /// Texts that mean something to the code under test.
    std::vector<std::string> words;
    /// How many inputs an ordinary test run tries.
    int shortRound = 0;
    std::function<void(const std::string& input)> run;
};

/// Feeds the target mutated inputs until the test fails or the round is over, which is after SOAK_SECONDS of processor
/// time when that is set. Inputs that reach new code are kept to be mutated further. One that hangs ends the process.
///
/// The input of a failure or a crash is left as findings/TEST.input in the build folder; SOAK_INPUT=FILE runs it alone.
void Fuzz(const FuzzTarget& target);

}  // namespace soak
