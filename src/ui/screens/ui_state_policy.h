#pragma once

#include <span>
#include <string>

#include "ui/screens/ui_state.h"

namespace ui {

/// Combines the requests of the open screens, the strongest winning, and holds the game clock and the audio pause to
/// the result. What they were before the first request is given back after the last.
class UIStatePolicy {
public:
    static constexpr float SlowMotionScale = 0.2f;

    /// To be called every frame: a time mode overrides whatever else has set the clock since.
    void Apply(std::span<const IUIStateSource* const> sources, bool forceLocked, bool logChanges);
    void ApplyTime(UITimeMode mode, bool log);
    /// Lets go of the clock, if it is held, and forgets every request.
    void ForceRestore();
    /// Sets the clock and the audio pause to the values last captured.
    void RestoreTime();

    UITimeMode CurrentTimeMode() const { return _current.timeMode; }
    UIInputMode CurrentInputMode() const { return _current.inputMode; }
    bool IsInteractive() const { return _current.inputMode != UIInputMode::Locked; }
    bool IsGameInputBlocked() const { return _current.inputMode != UIInputMode::GameAndUI; }
    std::string Describe() const;

private:
    UIState _current;
    bool _timeCaptured = false;
    float _previousTimeScale = 1;
    bool _previousAudioPaused = false;
};

}  // namespace ui
