/*
 * `Apply` folds the requests of all sources into one state, and `ApplyTime` forces the clock and
 * the audio to match it. The values found on leaving Unscaled are kept until the return to it, and
 * `_timeCaptured` marks that span. The input mode is only stored here, for others to query.
 */
#include "ui/screens/ui_state_policy.h"

#include <algorithm>

#include "base/log.h"
#include "base/scope.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"

namespace ui {

using engine::Audio;
using engine::Clock;

void UIStatePolicy::Apply(std::span<const IUIStateSource* const> sources, bool forceLocked, bool logChanges) {
    UIState strongest;
    int count = 0;
    for (const IUIStateSource* source : sources) {
        if (!source) continue;
        const UIState state = source->State();
        // The two modes are combined separately: SlowMotion with GameAndUI and Unscaled with
        // Locked give SlowMotion with Locked.
        strongest = {std::max(strongest.timeMode, state.timeMode), std::max(strongest.inputMode, state.inputMode)};
        ++count;
    }
    if (forceLocked) strongest.inputMode = UIInputMode::Locked;

    const bool log = logChanges && strongest != _current;
    _current = strongest;
    ApplyTime(_current.timeMode, log);
    if (log) base::LogInfo("[UI] 全局状态 → {}（栈内 {} 个界面）", _current.Describe(), count);
}

void UIStatePolicy::ApplyTime(UITimeMode mode, bool log) {
    if (mode == UITimeMode::Unscaled) {
        if (!_timeCaptured) return;
        RestoreTime();
        if (log) base::LogInfo("[UI] 恢复时间：时间倍率 = {}", _previousTimeScale);
        return;
    }

    // Captured only on the first step away from Unscaled. Going from SlowMotion to Paused must not
    // store 0.2 as the scale to return to.
    if (base::FirstTime(_timeCaptured)) {
        _previousTimeScale = Clock::Scale();
        _previousAudioPaused = Audio::IsPaused();
    }
    Clock::SetScale(mode == UITimeMode::SlowMotion ? SlowMotionScale : 0);
    Audio::SetPaused(mode == UITimeMode::PausedAndMute);

    if (!log) return;
    if (mode == UITimeMode::SlowMotion) {
        base::LogInfo("[UI] 时间减速：时间倍率 = {}", SlowMotionScale);
    } else {
        base::LogInfo(mode == UITimeMode::Paused ? "[UI] 时间暂停：时间倍率 = 0" : "[UI] 时间暂停且静音");
    }
}

void UIStatePolicy::ForceRestore() {
    _current = UIState::Default();
    ApplyTime(UITimeMode::Unscaled, false);
}

void UIStatePolicy::RestoreTime() {
    Clock::SetScale(_previousTimeScale);
    Audio::SetPaused(_previousAudioPaused);
    // Lets the next time request capture afresh, and makes further Unscaled calls leave the clock
    // alone.
    _timeCaptured = false;
}

std::string UIStatePolicy::Describe() const {
    return base::Format("time={}（{}），input={}，游戏输入{}", _current.timeMode, base::Decimals(Clock::Scale(), 2),
                        _current.inputMode, IsGameInputBlocked() ? "已屏蔽" : "可用");
}

}  // namespace ui
