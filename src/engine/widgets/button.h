#pragma once

#include <functional>

#include "base/event.h"
#include "engine/widgets/selectable.h"

namespace engine {

/// Answers the left button, a finger and, while it is selected, Return or Space.
class Button : public Selectable, public IPointerClickHandler {
public:
    base::Event<> Clicked;
    /// Asked, while the button is interactable, before a click of the pointer presses it; a false answer drops the
    /// click. Return and Space are not asked.
    std::function<bool(const PointerEvent&)> acceptsClick;

    /// Subscribes for as long as the button lives.
    void OnClick(std::function<void()> action) { Clicked.Subscribe(std::move(action)).Detach(); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    void Press();
};

}  // namespace engine
