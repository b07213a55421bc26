#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that will not share its node with certain others.
class IExclusive {
public:
    virtual ~IExclusive() = default;
    virtual bool Excludes(const Component& other) const = 0;
};

/// The second base of a component class `T` of which a node carries at most one, subclasses counted. Adding another
/// throws; in a file it is an error, and the later one is left out.
template <class T>
class OnePerNode : public IExclusive {
public:
    bool Excludes(const Component& other) const final { return dynamic_cast<const T*>(&other) != nullptr; }
};

/// Whether the node has a component that the newcomer excludes. One that is waiting to be destroyed does not count.
bool IsPlaceTaken(const Node& node, const Component& newcomer);

}  // namespace engine
