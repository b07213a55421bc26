#pragma once

#include <set>

namespace engine {

/// Which keys or buttons are down, and which changed in this frame. One that is tapped within a frame has been both
/// pressed and released.
template <class Id>
struct Switches {
    std::set<Id> held;
    std::set<Id> pressed;
    std::set<Id> released;

    void BeginFrame() {
        pressed.clear();
        released.clear();
    }
    void Press(Id id) {
        if (held.insert(id).second) pressed.insert(id);
    }
    void Release(Id id) {
        if (held.erase(id)) released.insert(id);
    }
    void ReleaseAll() {
        released.merge(held);
        held.clear();
    }
};

}  // namespace engine
