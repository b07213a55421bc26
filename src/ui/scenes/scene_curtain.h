#pragma once

#include "engine/scene/routine.h"

namespace ui {

/// The black curtain over scene changes, which outlives them and swallows clicks while it is up. The caller runs the
/// fades on a component of its own, one at a time; they follow the real clock.
class SceneCurtain {
public:
    /// Between the Overlay and System layers.
    static constexpr int SortingOrder = 450;

    /// From the start of either fade until the curtain is down again.
    static bool IsCovering();
    /// Makes the curtain, hidden, if there is none. False when it cannot be had.
    static bool Ensure();
    /// Leaves the curtain up.
    static engine::Routine FadeToBlack(float duration);
    /// Starts from full black, whatever was there before.
    static engine::Routine FadeFromBlack(float duration);
    static void HideNow();

    static void ResetStatics();
};

}  // namespace ui
