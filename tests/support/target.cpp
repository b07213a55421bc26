/*
 * Works out where a press has to land to reach a node. The nodes are looked up again for each
 * question, so a target may be made before its node exists. ReachablePoint tries sample points on
 * each candidate until a press would arrive, while WhyUnreachable explains the failure from the
 * centre of the first candidate alone. A target made from a point skips the search.
 */
#include "support/target.h"

#include <algorithm>

#include "base/format.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/raycast.h"

namespace test {
namespace {

using namespace engine;

/// A grid over the node, from its centre outwards, on points that a mouse can report.
std::vector<Vec2> SamplePoints(const Node& node) {
    // Eleven steps each way make 121 points. Dividing by 11 puts the outermost at 5/11 of the size
    // from the centre, just inside the edges.
    constexpr int Reach = 5;
    std::vector<Vec2> offsets;
    for (int row = -Reach; row <= Reach; ++row) {
        for (int column = -Reach; column <= Reach; ++column) {
            offsets.push_back(Vec2{static_cast<float>(column), static_cast<float>(row)} / (2 * Reach + 1));
        }
    }
    // The centre has length 0 and so comes first; points equally far out keep their row order.
    std::ranges::stable_sort(offsets, {}, &Vec2::LengthSquared);

    const Placement placement = node.CurrentPlacement();
    std::vector<Vec2> points;
    for (const Vec2 offset : offsets) {
        const Vec2 exact =
            Screen::ToWindowPoint(placement.toWorld.Apply(placement.rect.PointAt(anchor::Centre + offset)));
        // The rounding is done in window units, because a whole number on the logical screen may
        // lie between two window pixels.
        points.push_back(Screen::FromWindowPoint({std::round(exact.x), std::round(exact.y)}));
    }
    return points;
}

bool PressArrives(const Node& node, Vec2 point) {
    if (!Screen::Bounds().Contains(point) || ImmediateGui::Covers(point)) return false;
    const Ref<Node> hit = FrontHit(point);
    if (!hit) return false;
    if (hit->IsWithin(node)) return true;
    // A node that handles the pointer itself has to be hit directly; lying inside something else
    // that takes the click is not enough.
    if (node.Get<IPointerClickHandler>() || node.Get<IPointerDownHandler>() || node.Get<IDragHandler>()) return false;
    // A mere part, such as a button's label, stands for what it is part of.
    const Ref<Node> taker = ClickTaker(point);
    return node.IsWithin(taker ? *taker : *hit);
}

}  // namespace

std::optional<Vec2> Target::ReachablePoint() const {
    if (_point) return _point;
    // When several nodes share the name, a covered one is passed over for the next that can be
    // reached.
    for (const Ref<Node>& node : Candidates()) {
        for (const Vec2 point : SamplePoints(*node)) {
            if (PressArrives(*node, point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Target::Centre() const {
    const std::vector<Ref<Node>> nodes = Candidates();
    // Without a node this is the given point, or none if the target was not made from one.
    return nodes.empty() ? _point : nodes.front()->WorldRect().Centre();
}

std::string Target::WhyUnreachable() const {
    const std::vector<Ref<Node>> nodes = Candidates();
    if (nodes.empty()) return _name.empty() ? "the node is gone or inactive" : "there is no active node " + _name;
    const std::string path = nodes.front()->Path();
    if (!Screen::Bounds().Contains(*Centre())) return path + " is off the screen";
    if (ImmediateGui::Covers(*Centre())) return path + " is covered by a developer panel";
    const Ref<Node> hit = FrontHit(*Centre());
    return hit ? base::Format("a press on {} goes to {}", path, hit->Path()) : path + " does not take the pointer";
}

std::vector<Ref<Node>> Target::Candidates() const {
    // An inactive node falls through to the name, which is empty for a target made from a node, so
    // the result is empty.
    if (_node && _node->IsActive()) return {_node};
    std::vector<Ref<Node>> nodes;
    if (_name.empty()) return nodes;
    for (const Ref<Node>& root : Scenes::Roots()) {
        root->Walk(Inactive::Skip, [&](Node& node) {
            // The first test spares building the path for most nodes. The added slashes match
            // whole names only: "Panel/Confirm" fits "Menu/Panel/Confirm" but not
            // "Menu/SubPanel/Confirm".
            const bool named = _name.ends_with(node.Name()) && ("/" + node.Path()).ends_with("/" + _name);
            if (named && !node.IsDoomed()) nodes.emplace_back(&node);
            return true;
        });
    }
    return nodes;
}

}  // namespace test
