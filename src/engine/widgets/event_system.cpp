/*
 * Each dispatch routes the pointers first and reads the keyboard after them, so a key acts on the
 * selection that the pointers left behind. The selection is one node or none, and it changes
 * through `SetSelected`, which tells the old node before the new one. Submit and the arrows both
 * need that node to be active and to have an enabled `Selectable`.
 */
#include "engine/widgets/event_system.h"

#include <algorithm>

#include "engine/assets/field_visitor.h"
#include "engine/input/input_devices.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/enabled_components.h"
#include "engine/widgets/navigation.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace {

std::optional<Vec2> StruckDirection() {
    const auto struck = [&keyboard = InputDevices::Current().keyboard](Key arrow, Key letter) {
        return keyboard.WasStruck(arrow) || keyboard.WasStruck(letter);
    };
    // The first match wins: Up and Right struck together give {0, 1}.
    if (struck(Key::UpArrow, Key::W)) return Vec2{0, 1};
    if (struck(Key::DownArrow, Key::S)) return Vec2{0, -1};
    if (struck(Key::LeftArrow, Key::A)) return Vec2{-1, 0};
    if (struck(Key::RightArrow, Key::D)) return Vec2{1, 0};
    return std::nullopt;
}

bool WasSubmitPressed() {
    return std::ranges::any_of(std::array{Key::Return, Key::KeypadEnter, Key::Space}, Input::WasKeyPressed);
}

}  // namespace

EventSystem::EventSystem() : _router(std::make_unique<PointerRouter>(*this)) {}

EventSystem::~EventSystem() = default;

Ref<EventSystem> EventSystem::Current() {
    return WidgetSystem::Current().ServingEventSystem();
}

void EventSystem::SetSelected(Ref<Node> node) {
    if (node == _selected) return;
    // The new node is stored before the old one hears of it. If an `OnDeselect` handler selects
    // something else, the check below fails and the outdated node gets no `OnSelect`.
    Send(std::exchange(_selected, node), &Selectable::OnDeselect);
    if (node == _selected) Send(node, &Selectable::OnSelect);
}

void EventSystem::VisitFields(FieldVisitor& visit) {
    visit("sendNavigationEvents", sendNavigationEvents);
}

void EventSystem::OnEnable() {
    WidgetSystem::Current().Enlist(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    if (!Scenes::IsTearingDown()) _router->CancelAll();
}

void EventSystem::Dispatch() {
    _router->Route(InputDevices::Current().pointers);
    // A handler called by `Route` may have disabled this component, so its state is asked
    // afterwards.
    if (sendNavigationEvents && IsActiveAndEnabled()) Navigate();
}

void EventSystem::Navigate() {
    const Selectable* control = _selected && _selected->IsActive() ? EnabledOn<Selectable>(*_selected) : nullptr;
    if (!control) return;
    if (WasSubmitPressed()) {
        // A submit on a covered control does nothing, and an arrow struck with it is passed over.
        if (IsOpenToKeyboard(*control)) Send(_selected, &Selectable::OnSubmit);
    } else if (const std::optional<Vec2> direction = StruckDirection()) {
        if (const Ref<Selectable> next = NeighbourOf(*control, *direction)) SetSelected(&next->Owner());
    }
}

}  // namespace engine
