#pragma once

#include "base/event.h"
#include "engine/engine.h"
#include "engine/scene/ref.h"

namespace engine {

class EventSystem;
class LayoutController;

/// The widgets' turns in the frame: input, layout and drawing.
class WidgetSystem final : public Service {
public:
    static WidgetSystem& Current() { return Engine::Current().Get<WidgetSystem>(); }

    WidgetSystem();

    // Each stays listed for as long as it lives, and takes part while it is enabled.
    void Enlist(Ref<EventSystem> eventSystem);
    void Enlist(Ref<LayoutController> controller);

    Ref<EventSystem> ServingEventSystem() const;

private:
    void DispatchInput() override;
    void Layout() override;

    std::vector<Ref<EventSystem>> _eventSystems;
    std::vector<Ref<LayoutController>> _layouts;
    base::Subscription _drawing;
};

}  // namespace engine
