/*
 * Connects the widgets to the frame: it passes input to one event system, runs the layout
 * controllers and draws the shown graphics when the renderer asks for the canvases. Event systems
 * and controllers enlist themselves in lists of references, and those that are gone or disabled
 * are passed over at each use.
 */
#include "engine/widgets/widget_system.h"

#include "engine/draw/renderer.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/shown_graphics.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> item) {
    // Clears out dead references at each enlistment, so the list does not grow with objects long
    // gone.
    std::erase_if(list, [](const Ref<T>& listed) { return !listed; });
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void DrawCanvases(DrawList& list) {
    for (const ShownGraphic& shown : ShownGraphics()) {
        // Skips the drawing alone; raycasts do not look at alpha, so a fully faded graphic can
        // still be hit.
        if (shown.alpha <= 0) continue;
        if (shown.clip) list.PushClip(*shown.clip);
        const Color tint = shown.graphic->Tint();
        // The group's alpha scales that of the tint: 0.8 under a group of 0.5 gives 0.4.
        shown.graphic->Draw(list, shown.placement, tint.WithAlpha(tint.a * shown.alpha));
        if (shown.clip) list.PopClip();
    }
}

}  // namespace

WidgetSystem::WidgetSystem() : _drawing(Renderer::Current().DrawingCanvases.Subscribe(DrawCanvases)) {}

void WidgetSystem::Enlist(Ref<EventSystem> eventSystem) {
    AddOnce(_eventSystems, eventSystem);
}

void WidgetSystem::Enlist(Ref<LayoutController> controller) {
    AddOnce(_layouts, controller);
}

Ref<EventSystem> WidgetSystem::ServingEventSystem() const {
    // The first enabled one in order of enlistment serves; when it is disabled, the next takes
    // over.
    for (const Ref<EventSystem>& eventSystem : _eventSystems) {
        if (eventSystem && eventSystem->IsActiveAndEnabled()) return eventSystem;
    }
    return {};
}

void WidgetSystem::DispatchInput() {
    if (const Ref<EventSystem> eventSystem = ServingEventSystem()) eventSystem->Dispatch();
}

void WidgetSystem::Layout() {
    // LayOut must not enlist another controller, since changing the list would invalidate this
    // loop.
    for (const Ref<LayoutController>& controller : _layouts) {
        if (controller && controller->IsActiveAndEnabled()) controller->LayOut();
    }
}

}  // namespace engine
