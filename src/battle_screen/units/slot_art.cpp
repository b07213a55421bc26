/*
 * Chooses between sprites and plain colours for a slot's health bar and backdrop, and returns the
 * choice as a plan that can also be written out as Chinese text. Nothing here touches a widget.
 */
#include "battle_screen/units/slot_art.h"

#include "base/format.h"

namespace battle_screen {

using base::Decimals;

std::string HealthBarArtPlan::ToString() const {
    const auto look = [](bool usesSprite) { return usesSprite ? "贴图" : "纯色"; };
    return base::Format("底={} 填充={} 缩进=({},{})", look(UseFrame), look(UseFill), Decimals(InsetX, 1),
                        Decimals(InsetY, 1));
}

std::string BackdropArtPlan::ToString() const {
    return base::Format("{} 保持比例={} 颜色=({},{},{},{})", UseSprite ? "立绘" : "纯色", PreserveAspect,
                        Decimals(Color.r, 2), Decimals(Color.g, 2), Decimals(Color.b, 2), Decimals(Color.a, 2));
}

HealthBarArtPlan ResolveHealthBarArt(bool frameAssigned, bool fillAssigned) {
    // The inset centres the fill picture in the frame picture, (558 - 548) / 2 = 5 across and (26
    // - 20) / 2 = 3 down, so it applies only when both are worn.
    if (frameAssigned && fillAssigned) return {true, true, HpBarArtInsetX, HpBarArtInsetY};
    return {frameAssigned, fillAssigned, 0, 0};
}

BackdropArtPlan ResolveBackdropArt(bool hasPortrait, SlotBackdropState state, engine::Color idle,
                                   engine::Color targetable, engine::Color dead) {
    if (hasPortrait) return {true, true, engine::Color::White()};
    if (state == SlotBackdropState::Dead) return {false, false, dead};
    return {false, false, state == SlotBackdropState::Targetable ? targetable : idle};
}

}  // namespace battle_screen
