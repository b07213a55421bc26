#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace engine {

/// Moves its content up and down by drag and wheel, never past the ends. It runs on the real clock. The node needs a
/// pointer target to be dragged by, and the viewport a `RectMask` to cut the content.
class ScrollView final : public Component, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    Ref<Node> content;
    /// Left empty, its own node.
    Ref<Node> viewport;
    bool inertia = true;
    /// The share of its speed that a flung content still has after a second.
    float decelerationRate = 0.135f;
    /// Units for one notch of the wheel.
    float scrollSensitivity = 35;

    /// 1 at the top, which is also where content that fits stands, and 0 at the bottom.
    float NormalizedPosition() const;
    /// Also stops the movement. After changing the content, call `LayOutNow` first.
    void SetNormalizedPosition(float position);
    void StopMovement() { _velocity = 0; }

    void VisitFields(FieldVisitor& visit) override;

private:
    /// How far the content's top lies above the viewport's, and how far it may, in the units of the content's parent.
    struct Travel {
        float offset = 0;
        float range = 0;
    };

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Travel CurrentTravel() const;
    /// Answers how far it really moved.
    float ScrollBy(float distance);

    std::optional<int> _draggingPointer;
    float _draggedThisFrame = 0;
    float _velocity = 0;
};

}  // namespace engine
