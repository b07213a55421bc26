#pragma once

namespace soak {

/// Which branches of the code have run. Only the preset `fuzz` compiles the game to report them; in any other build
/// nothing is ever new.
class Coverage {
public:
    /// Forgets what has run since the last input.
    static void BeginInput();
    /// Whether this input took a branch that none before it took, or took one a good deal more often.
    static bool EndInput();
    static int BranchCount();
};

}  // namespace soak
