#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class PointerRouter;
class Selectable;

/// Brings the pointers and the keyboard to the widgets. A scene without one cannot be clicked; of several, the oldest
/// serves.
class EventSystem final : public Component {
public:
    /// In units of the logical screen.
    static constexpr int DragThreshold = 10;
    /// What routes the pointers, for diagnoses.
    static constexpr std::string_view InputModuleName = "PointerRouter";

    /// Whether the arrow keys move the selection and Return or Space presses it.
    bool sendNavigationEvents = true;

    EventSystem();
    ~EventSystem() override;

    /// The enabled one that serves; empty when there is none.
    static Ref<EventSystem> Current();

    Ref<Node> Selected() const { return _selected; }
    /// An empty node clears the selection.
    void SetSelected(Ref<Node> node);

    void VisitFields(FieldVisitor& visit) override;

private:
    friend class WidgetSystem;

    void OnEnable() override;
    void OnDisable() override;

    void Dispatch();
    void Navigate();

    std::unique_ptr<PointerRouter> _router;
    Ref<Node> _selected;
};

}  // namespace engine
