/*
 * Holds clicks back with a transparent layer for PauseSeconds. Raise starts the pause directly;
 * Watch compares the click handlers now in sight with those of the previous call, restarts the
 * pause when there is a new one, and hides the layer once the time is up. The layer is made on
 * first need and then only switched on and off.
 */
#include "encounters/overlay/double_click_shield.h"

#include <algorithm>
#include <functional>

#include "base/format.h"
#include "base/log.h"
#include "engine/clock.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/pointer_events.h"

namespace encounters {
namespace {

using engine::Clock;

/// Takes every click, with any button or finger, that lands on its node.
class ClickSink final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> clicked;

    void OnPointerClick(const engine::PointerEvent&) override {
        // Runs a copy, so the action stays alive even if the call replaces `clicked` or destroys
        // this component.
        if (const auto action = clicked) action();
    }
};

}  // namespace

DoubleClickShield::DoubleClickShield(std::string_view logTag) : _pause(std::make_shared<Pause>(Pause{logTag})) {}

void DoubleClickShield::Raise(engine::Node& canvas) {
    _pause->startedAt = Clock::RealTime();
    ShowLayer(canvas);
}

void DoubleClickShield::Watch(engine::Node& canvas) {
    std::vector<int> inSight;
    for (const auto& handler : canvas.GetAllInChildren<engine::IPointerClickHandler>()) {
        const auto* component = dynamic_cast<const engine::Component*>(handler.Get());
        // The shield's own layer is left out, or raising it would count as a newcomer and restart
        // the pause.
        if (component && component->IsActiveAndEnabled() && &component->Owner() != _layer.Get())
            inSight.push_back(handler.InstanceId());
    }
    // std::ranges::includes needs both lists sorted. After {3, 7}, a frame with {3, 7, 9} restarts
    // the pause and one with {3} does not.
    std::ranges::sort(inSight);
    // Only a newcomer restarts the pause: what merely went away leaves nothing new under the pointer.
    if (!std::ranges::includes(_clickables, inSight)) _pause->startedAt = Clock::RealTime();
    _clickables = std::move(inSight);
    if (Clock::RealTime() - _pause->startedAt < PauseSeconds) {
        ShowLayer(canvas);
    } else if (_layer) {
        _layer->SetActive(false);
    }
}

void DoubleClickShield::ShowLayer(engine::Node& canvas) {
    // Also true when an earlier layer has been destroyed, in which case a new one is made.
    if (!_layer) {
        const engine::Ref<engine::Image> layer =
            engine::MakeImage(&canvas, "连点挡板", engine::place::Stretched(), engine::Color::Clear());
        layer->pointerTarget = true;
        layer->Owner().Add<ClickSink>()->clicked = [pause = _pause] {
            base::LogInfo("{} 点击被忽略：这一页才出现 {} 秒（不到 {} 秒），算作上一下连点的余波。", pause->logTag,
                          base::Decimals(Clock::RealTime() - pause->startedAt, 2), PauseSeconds);
        };
        _layer = &layer->Owner();
    }
    _layer->SetActive(true);
    // Above any layer that the page has lifted to the top since.
    _layer->SetAsLastSibling();
}

bool DoubleClickShield::IsHolding() const {
    return _layer && _layer->IsActive();
}

}  // namespace encounters
