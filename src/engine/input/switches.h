#pragma once

#include <set>

namespace engine {

/// Which keys or buttons are down, and which went down in this frame.
template <class Id>
struct Switches {
    std::set<Id> held;
    std::set<Id> pressed;

    void BeginFrame() { pressed.clear(); }
    void Press(Id id) {
        if (held.insert(id).second) pressed.insert(id);
    }
    void Release(Id id) { held.erase(id); }
    void ReleaseAll() { held.clear(); }
};

}  // namespace engine
