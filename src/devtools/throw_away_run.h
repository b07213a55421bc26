#pragma once

namespace devtools {

/// The run that the developer executable plays a floor scene with.
class ThrowAwayRun {
public:
    /// Start-up hook of the developer executable, once the first scene is awake: a floor scene's run is on that
    /// floor, so that its lift leads on as in a real run, with the next floor's intro, the boss relics and the ending.
    /// Any other scene keeps the run as it is.
    static void PlaceOnSceneFloor();
};

}  // namespace devtools
