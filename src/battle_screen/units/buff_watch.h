#pragma once

#include <functional>
#include <vector>

#include "base/event.h"
#include "engine/scene/ref.h"

namespace rules {
class BuffContainer;
}

namespace battle_screen {

/// Calls back whenever one unit gains or loses a buff or one of its buffs changes, until it is stopped or destroyed.
class BuffWatch {
public:
    /// Replaces the earlier watch. An empty container only stops it.
    void Start(engine::Ref<rules::BuffContainer> container, const std::function<void()>& changed);
    void Stop() { _subscriptions.clear(); }

private:
    std::vector<base::Subscription> _subscriptions;
};

}  // namespace battle_screen
