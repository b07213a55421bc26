#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "ui/screens/ui_input.h"

namespace engine {
class Node;
}

namespace encounters {

/// One overlay's guard against the second half of a double click. For a short while after the overlay opens, or puts
/// up a button or card that it was not showing, a transparent layer over its canvas takes every click and only logs
/// it: otherwise that half would press whatever the first half had just put under the pointer.
class DoubleClickShield {
public:
    static constexpr double PauseSeconds = ui::DoubleClickSeconds;

    /// `logTag` names the overlay in the line that an ignored click leaves.
    explicit DoubleClickShield(std::string_view logTag);

    /// Starts the pause at once, over a canvas that stands already.
    void Raise(engine::Node& canvas);
    /// Call at the end of every frame: restarts the pause when something that takes clicks has come into sight, and
    /// lowers the layer when the pause is over.
    void Watch(engine::Node& canvas);
    bool IsHolding() const;

private:
    void ShowLayer(engine::Node& canvas);

    struct Pause {
        std::string_view logTag;
        double startedAt = 0;
    };

    /// Shared with the layer's click handler, so that the handler keeps no pointer into the overlay.
    std::shared_ptr<Pause> _pause;
    /// The ids of the click handlers in sight at the last frame's end, in order.
    std::vector<int> _clickables;
    engine::Ref<engine::Node> _layer;
};

}  // namespace encounters
