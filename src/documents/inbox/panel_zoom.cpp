/*
 * Scales its node evenly to the largest size that fits the parent, up to a limit.
 */
#include "documents/inbox/panel_zoom.h"

#include <algorithm>

#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"

namespace documents {

void PanelZoom::LayOut() {
    const engine::Ref<engine::Node> parent = Owner().Parent();
    if (!parent) return;
    const engine::Vec2 room = parent->LocalRect().Size() - engine::Vec2{2 * margin, 2 * margin};
    const engine::Vec2 size = Owner().LocalRect().Size();
    // A panel of 800 x 500 in a parent of 1000 x 600 with margin 20 has room for 960 x 560: the
    // ratios are 1.2 and 1.12, so 1.12 wins if `maxScale` allows. The result may be below 1.
    const float scale = std::min({maxScale, room.x / size.x, room.y / size.y});
    // A parent smaller than its margins gives no positive scale; the former one then stays.
    if (scale > 0) Owner().transform.scale = {scale, scale};
}

void PanelZoom::VisitFields(engine::FieldVisitor& visit) {
    visit("maxScale", maxScale);
    visit("margin", margin);
}

}  // namespace documents
