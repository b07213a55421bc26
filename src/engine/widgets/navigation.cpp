/*
 * Compares controls by the centres of their world rectangles, and hit-tests a centre to learn
 * whether something covers it.
 */
#include "engine/widgets/navigation.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/raycast.h"
#include "engine/widgets/selectable.h"

namespace engine {
namespace {

Vec2 CentreOf(const Selectable& control) {
    return control.Owner().WorldRect().Centre();
}

}  // namespace

bool IsOpenToKeyboard(const Selectable& control) {
    if (!control.IsActiveAndEnabled() || !control.IsInteractable()) return false;
    const Ref<Node> front = FrontHit(CentreOf(control));
    return front && front->IsWithin(control.Owner());
}

Ref<Selectable> NeighbourOf(const Selectable& control, Vec2 direction) {
    const Vec2 from = CentreOf(control);
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable>& other : Scenes::FindAll<Selectable>()) {
        const Vec2 way = CentreOf(*other) - from;
        const float ahead = way.x * direction.x + way.y * direction.y;
        // Leaves out the control itself, which is 0 ahead, and keeps the division below from
        // meeting a zero length.
        if (ahead < 1 || !other->navigable) continue;
        // Falls with distance and with angle: to the right, {100, 0} scores 0.01 and {100, 100}
        // scores 0.005.
        const float score = ahead / way.LengthSquared();
        // The hit test comes last, so it runs just for a control that would win.
        if (score <= bestScore || !IsOpenToKeyboard(*other)) continue;
        best = other;
        bestScore = score;
    }
    return best;
}

}  // namespace engine
