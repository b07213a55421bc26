/*
 * Answers what lies under a point by filtering the same list of shown graphics that is drawn, so
 * hits follow the order seen on screen. RaycastAll does the search, FrontHit takes its first
 * entry, and ClickTaker looks for a click handler starting from that node.
 */
#include "engine/widgets/raycast.h"

#include <algorithm>

#include "engine/widgets/canvas.h"
#include "engine/widgets/enabled_components.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/shown_graphics.h"

namespace engine {
namespace {

bool IsHit(const ShownGraphic& shown, Vec2 point) {
    if (!shown.graphic->pointerTarget || !shown.raycaster || !shown.blocksPointer) return false;
    // The clip is held in screen space, so the point is tested against it before any conversion.
    if (shown.clip && !shown.clip->Contains(point)) return false;
    // The bounds first: a node that is scaled to nothing has no inverse.
    return shown.ScreenBounds().Contains(point) &&
           shown.placement.rect.Contains(shown.placement.toWorld.Inverse().Apply(point));
}

}  // namespace

std::vector<PointerHit> RaycastAll(Vec2 point) {
    std::vector<PointerHit> hits;
    for (const ShownGraphic& shown : ShownGraphics()) {
        if (!IsHit(shown, point)) continue;
        hits.push_back({&shown.graphic->Owner(), shown.graphic, shown.canvas, shown.raycaster, shown.sortingOrder});
    }
    // ShownGraphics runs back to front, and FrontHit relies on the front-most hit being first.
    std::ranges::reverse(hits);
    return hits;
}

Ref<Node> FrontHit(Vec2 point) {
    const std::vector<PointerHit> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().node;
}

Ref<Node> ClickTaker(Vec2 point) {
    // Hits behind the front one are not consulted, even when the front one leads to no handler.
    return NearestWith<IPointerClickHandler>(FrontHit(point));
}

}  // namespace engine
