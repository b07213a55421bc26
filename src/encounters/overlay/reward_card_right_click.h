#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace encounters {

/// Gives a card's button a second action, on the right mouse button.
class RewardCardRightClick final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> RightClicked;
    /// What a right click would do now, for one that toggles (opens or closes the card's upgraded form): the overlay's
    /// guard adds it to the card's meaning, so that a double right click toggles once. Empty for one that always does
    /// the same.
    std::function<std::string()> meaning;
    /// Asked before a right click acts, as a button asks; a false answer drops the click.
    std::function<bool(const engine::PointerEvent&)> acceptsClick;

    void OnPointerClick(const engine::PointerEvent& event) override {
        if (event.button != engine::MouseButton::Right) return;
        if (const auto accepts = acceptsClick; accepts && !accepts(event)) return;
        if (const auto action = RightClicked) action();
    }
};

}  // namespace encounters
