#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace test {

/// A place to point at: a node, a component's node, or the name or path ("Panel/Confirm") of an active node. The driver
/// aims at a part of the node that is not covered, the centre if it can, and fails the test when there is none.
/// A point of the logical screen is taken as it is.
class Target {
public:
    Target(const char* name) : _name(name) {}
    Target(std::string name) : _name(std::move(name)) {}
    Target(engine::Ref<engine::Node> node) : _node(node) {}
    template <std::derived_from<engine::Component> T>
    Target(engine::Ref<T> component) : _node(component ? &component->Owner() : nullptr) {}
    Target(engine::Vec2 point) : _point(point) {}

    /// None when the node is missing, off the screen or covered.
    std::optional<engine::Vec2> ReachablePoint() const;
    /// Covered or not; none when the node is missing.
    std::optional<engine::Vec2> Centre() const;
    std::string WhyUnreachable() const;

private:
    std::vector<engine::Ref<engine::Node>> Candidates() const;

    std::string _name;
    engine::Ref<engine::Node> _node;
    std::optional<engine::Vec2> _point;
};

}  // namespace test
