#pragma once

#include <string>

#include "base/enum_names.h"
#include "engine/color.h"

// Which art a unit's slot wears.
namespace battle_screen {

BASE_ENUM(SlotBackdropState, Idle, Targetable, Dead);

// The pixel sizes of the two pictures of the enemies' health bar.
inline constexpr int HpBarArtFrameWidth = 558;
inline constexpr int HpBarArtFrameHeight = 26;
inline constexpr int HpBarArtFillWidth = 548;
inline constexpr int HpBarArtFillHeight = 20;
inline constexpr float HpBarArtInsetX = (HpBarArtFrameWidth - HpBarArtFillWidth) / 2.0f;
inline constexpr float HpBarArtInsetY = (HpBarArtFrameHeight - HpBarArtFillHeight) / 2.0f;

struct HealthBarArtPlan {
    bool UseFrame = false;
    bool UseFill = false;
    /// Of the fill inside the frame.
    float InsetX = 0;
    float InsetY = 0;

    bool Any() const { return UseFrame || UseFill; }
    std::string ToString() const;
};

struct BackdropArtPlan {
    bool UseSprite = false;
    bool PreserveAspect = false;
    engine::Color Color;

    std::string ToString() const;
};

HealthBarArtPlan ResolveHealthBarArt(bool frameAssigned, bool fillAssigned);
/// A portrait is never tinted; only the plain block shows the state.
BackdropArtPlan ResolveBackdropArt(bool hasPortrait, SlotBackdropState state, engine::Color idle,
                                   engine::Color targetable, engine::Color dead);

}  // namespace battle_screen
