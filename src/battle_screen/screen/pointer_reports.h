#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

// What the pointer hits, in words for the log. None of these changes anything or needs anything to exist.
namespace battle_screen {

/// "(960, 540)"
std::string DescribePoint(engine::Vec2 point);
/// "1920x1080"
std::string DescribeSize(engine::Vec2 size);
/// The node's name behind those of its twelve nearest ancestors.
std::string HierarchyPath(engine::Ref<engine::Node> node);

/// What is under the mouse now, and which cards it belongs to.
std::string DescribeHitsUnderMouse();
std::string DescribePointerHits(engine::Vec2 point);
/// One line on the mouse and what it hits.
std::string DescribePointerCompact();
/// What would become of a click on the target's centre.
std::string ProbeClick(std::string_view label, engine::Ref<engine::Node> target, std::string_view description);

/// The groups from this node up, any of which may let the pointer through.
std::string DescribeScreenRaycast(engine::Node& screen);
std::string DescribeHostCanvas(engine::Node& screen);

}  // namespace battle_screen
