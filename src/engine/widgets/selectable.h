#pragma once

#include <set>

#include "base/enum_names.h"
#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace engine {

class Graphic;

BASE_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);
BASE_ENUM(Transition, None, ColorTint);

/// The tint of each state.
struct StateColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    /// On the real clock.
    float fadeSeconds = 0.1f;

    Color Of(SelectionState state) const;
    void VisitFields(FieldVisitor& visit);
};

/// A control that can be hovered, pressed, selected and disabled, and that shows which it is. A subclass that overrides
/// one of the callbacks calls this class's too.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    /// What is tinted; left empty, the graphic on its own node.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    StateColors colors;
    /// Whether the arrow keys lead to it and a press selects it.
    bool navigable = true;

    /// Its own switch and those of the groups above.
    bool IsInteractable() const;
    SelectionState State() const;
    /// Makes it the event system's selection.
    void Select();

    // Called by the event system.
    virtual void OnSelect();
    virtual void OnDeselect();
    /// Return or Space while it is selected.
    virtual void OnSubmit() {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void VisitFields(FieldVisitor& visit) override;

protected:
    /// Shows a state: called when it is enabled and whenever the state has changed. This one fades the tint.
    virtual void OnStateTransition(SelectionState state, bool instant);

    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void RefreshState();
    void ApplyTint();

    std::set<int> _hovering;
    std::set<int> _pressing;
    bool _selected = false;
    SelectionState _shown = SelectionState::Normal;
    /// Until its first late update, so that a control that is set up after it is added does not fade in.
    bool _fresh = true;
    Color _fadeFrom;
    float _fadeProgress = 1;
};

}  // namespace engine
