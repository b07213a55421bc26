#pragma once

#include <cmath>
#include <string>

#include "base/enum_names.h"

namespace ui {

// In both, a later member is the stronger request. `Unscaled` leaves the clock alone.
BASE_ENUM(UITimeMode, Unscaled, SlowMotion, Paused, PausedAndMute);
BASE_ENUM(UIInputMode, GameAndUI, UIOnly, Locked);

/// How a screen wants the game to run while it is open.
struct UIState {
    UITimeMode timeMode = UITimeMode::Unscaled;
    UIInputMode inputMode = UIInputMode::GameAndUI;

    static constexpr UIState Default() { return {}; }

    std::string Describe() const;
    bool operator==(const UIState&) const = default;
};

/// What the requests of all open screens come to.
struct UIEffectiveState {
    UITimeMode timeMode = UITimeMode::Unscaled;
    UIInputMode inputMode = UIInputMode::GameAndUI;
    int openScreenCount = 0;

    std::string Describe() const;
};

class IUIStateSource {
public:
    virtual ~IUIStateSource() = default;
    virtual UIState State() const = 0;
};

struct UIMathUtil {
    static constexpr float Epsilon = 0.0001f;

    static bool NearlyEqual(float a, float b) { return std::abs(a - b) < Epsilon; }
};

}  // namespace ui
