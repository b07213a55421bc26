#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace encounters {

/// Gives a card's button a second action, on the right mouse button.
class RewardCardRightClick final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> RightClicked;

    void OnPointerClick(const engine::PointerEvent& event) override {
        if (event.button != engine::MouseButton::Right) return;
        if (const auto action = RightClicked) action();
    }
};

}  // namespace encounters
